// SPDX-License-Identifier: GPL-3.0-or-later
// valdorne-cli on a CH341A through the real libusb, the device played under
// umockdev: a testbed holds the USB device in its sysfs and answers the
// usbdevfs ioctls of its node, handing the bulk transfers to the emulated
// programmer (simulation/ch341a_simule.h) with the simulated chip in its clip.
// The program runs in a child with umockdev's preload, as a user runs it; no
// root, no real device.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/usbdevice_fs.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <umockdev.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "simulation/simulation.h"

extern char** environ;

namespace valdorne {
namespace {

namespace fs = std::filesystem;

constexpr const char* Noeud = "/dev/bus/usb/001/004";

// What the device node answers, beside the emulated programmer's traffic.
struct ReglageNoeud {
    std::string Pilote;          // a kernel driver bound to interface 0 ("" : none)
    bool PiloteTenace = false;   // it refuses to be detached
    bool Occupe = false;         // another program has claimed the interface
    long long Detachements = 0;  // what happened
    long long Rattachements = 0;
};

class Banc {
  public:
    explicit Banc(std::string_view type, ReglageNoeud reglage = {}) : reglage_(std::move(reglage)) {
        MontageSimule m;
        m.Puce = type.empty() ? nullptr : TrouverModeleEeprom(type);
        m.Ch341a = true;
        simulation_ = std::make_unique<Simulation>(m);
        if (Puce() != nullptr) {
            Puce()->DureeCycleEcritureUs = 300;
        }
        // A USB frame a transfer, as on the real device: the chip's clock then
        // keeps up with the program's, however slowly a loaded machine relays
        // the transfers.
        Appareil().DureeTransfertNs = 1'000'000;
        banc_ = umockdev_testbed_new();
        // The root hub, the programmer on its port 3 with its one
        // configuration (interface 0, vendor class: bulk 0x82 in and 0x02 out,
        // an interrupt 0x81 in, 32-byte packets), and its node.
        std::string arbre =
            "P: /devices/usb1\nE: SUBSYSTEM=usb\nE: DEVTYPE=usb_device\nA: busnum=1\n"
            "A: devnum=1\n\n"
            "P: /devices/usb1/1-3\nN: bus/usb/001/004\nE: SUBSYSTEM=usb\n"
            "E: DEVNAME=/dev/bus/usb/001/004\nE: DEVTYPE=usb_device\nE: PRODUCT=1a86/5512/304\n"
            "A: busnum=1\nA: devnum=4\nA: dev=189:3\nA: idVendor=1a86\nA: idProduct=5512\n"
            "A: speed=12\nA: bConfigurationValue=1\n"
            "H: descriptors=12011001FF000020861A125504030002000109022700010100803009040000"
            "03FF01020007058202200000070502022000000705810308000"
            "1\n\n";
        if (!reglage_.Pilote.empty()) {
            arbre +=
                "P: /devices/usb1/1-3/1-3:1.0\nE: SUBSYSTEM=usb\nE: DEVTYPE=usb_interface\n"
                "A: bInterfaceNumber=00\nL: driver=../../../../bus/usb/drivers/" +
                reglage_.Pilote + "\n";
        }
        GError* lu = nullptr;
        EXPECT_TRUE(umockdev_testbed_add_from_string(banc_, arbre.c_str(), &lu))
            << (lu ? lu->message : "");
        noeud_ = umockdev_ioctl_base_new();
        g_signal_connect(noeud_, "handle-ioctl", G_CALLBACK(&Banc::Ioctl), this);
        GError* erreur = nullptr;
        EXPECT_TRUE(umockdev_testbed_attach_ioctl(banc_, Noeud, noeud_, &erreur))
            << (erreur ? erreur->message : "");
        dossier_ = fs::path(umockdev_testbed_get_root_dir(banc_)) / "essai";
        fs::create_directories(dossier_);
    }
    ~Banc() {
        for (auto* u : urbs_) {
            g_object_unref(u);
        }
        if (enSuspens_ != nullptr) {
            g_object_unref(enSuspens_);
        }
        g_object_unref(noeud_);
        g_object_unref(banc_);
    }
    Banc(const Banc&) = delete;
    Banc& operator=(const Banc&) = delete;

    EepromSimulee* Puce() { return simulation_->Puce(); }
    Ch341aSimule& Appareil() { return *simulation_->Ch341a(); }
    const ReglageNoeud& Reglage() const { return reglage_; }
    fs::path Fichier(const std::string& nom) const { return dossier_ / nom; }

    struct Resultat {
        int code = -1;
        std::string sortie;  // standard output and error together
    };

    // valdorne-cli ARGS in the testbed, the ioctls answered while it runs.
    Resultat Lancer(const std::vector<std::string>& arguments) {
        std::vector<std::string> mots{VALDORNE_CLI};
        mots.insert(mots.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        for (auto& m : mots) {
            argv.push_back(m.data());
        }
        argv.push_back(nullptr);
        std::vector<std::string> env{
            "LD_PRELOAD=libumockdev-preload.so.0",
            std::string("UMOCKDEV_DIR=") + umockdev_testbed_get_root_dir(banc_),
            "XDG_DATA_HOME=" + (dossier_ / "donnees").string(), "PATH=/usr/bin:/bin", "LC_ALL=C"};
        for (const char* nom : {"LIBUSB_DEBUG", "ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"}) {
            if (const char* valeur = std::getenv(nom)) {
                env.push_back(std::string(nom) + "=" + valeur);
            }
        }
        std::vector<char*> envp;
        for (auto& e : env) {
            envp.push_back(e.data());
        }
        envp.push_back(nullptr);
        const fs::path journal = dossier_ / "journal";
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, journal.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        posix_spawn_file_actions_addchdir_np(&actions, dossier_.c_str());
        pid_t pid = 0;
        const int r = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        Resultat resultat;
        if (r != 0) {
            resultat.sortie = std::strerror(r);
            return resultat;
        }
        int etat = 0;
        while (waitpid(pid, &etat, WNOHANG) == 0) {
            if (!g_main_context_iteration(nullptr, FALSE)) {
                g_usleep(200);
            }
        }
        resultat.code = WIFEXITED(etat) ? WEXITSTATUS(etat) : 128 + WTERMSIG(etat);
        std::ifstream entree(journal);
        resultat.sortie.assign(std::istreambuf_iterator<char>(entree), {});
        return resultat;
    }

  private:
    static gboolean Ioctl(UMockdevIoctlBase*, UMockdevIoctlClient* client, gpointer moi) {
        return static_cast<Banc*>(moi)->Repondre(client);
    }

    gboolean Repondre(UMockdevIoctlClient* client) {
        const gulong requete = umockdev_ioctl_client_get_request(client);
        UMockdevIoctlData* arg = umockdev_ioctl_client_get_arg(client);
        GError* erreur = nullptr;
        auto terminer = [&](long resultat, int numero) {
            umockdev_ioctl_client_complete(client, resultat, numero);
            return TRUE;
        };
        switch (requete) {
            case USBDEVFS_GET_CAPABILITIES: {
                UMockdevIoctlData* d = umockdev_ioctl_data_resolve(arg, 0, sizeof(__u32), &erreur);
                *reinterpret_cast<__u32*>(d->data) = USBDEVFS_CAP_BULK_CONTINUATION;
                return terminer(0, 0);
            }
            case USBDEVFS_GETDRIVER: {
                auto* d = umockdev_ioctl_data_resolve(arg, 0, sizeof(usbdevfs_getdriver), &erreur);
                auto* g = reinterpret_cast<usbdevfs_getdriver*>(d->data);
                if (reglage_.Pilote.empty() || g->interface != 0) {
                    return terminer(-1, ENODATA);
                }
                std::snprintf(g->driver, sizeof g->driver, "%s", reglage_.Pilote.c_str());
                return terminer(0, 0);
            }
            case USBDEVFS_IOCTL: {
                auto* d = umockdev_ioctl_data_resolve(arg, 0, sizeof(usbdevfs_ioctl), &erreur);
                const auto* i = reinterpret_cast<usbdevfs_ioctl*>(d->data);
                if (i->ioctl_code == static_cast<int>(USBDEVFS_DISCONNECT)) {
                    if (reglage_.PiloteTenace) {
                        return terminer(-1, EPERM);
                    }
                    ++reglage_.Detachements;
                    reglage_.Pilote.clear();
                    return terminer(0, 0);
                }
                if (i->ioctl_code == static_cast<int>(USBDEVFS_CONNECT)) {
                    ++reglage_.Rattachements;
                    return terminer(0, 0);
                }
                return terminer(-1, ENOTTY);
            }
            case USBDEVFS_CLAIMINTERFACE:
                if (reglage_.Occupe || !reglage_.Pilote.empty()) {
                    return terminer(-1, EBUSY);
                }
                return terminer(0, 0);
            case USBDEVFS_RELEASEINTERFACE:
            case USBDEVFS_SETINTERFACE:
            case USBDEVFS_CLEAR_HALT:
                return terminer(0, 0);
            case USBDEVFS_SUBMITURB:
                return Soumettre(client, arg);
            case USBDEVFS_REAPURB:
            case USBDEVFS_REAPURBNDELAY: {
                if (urbs_.empty()) {
                    return terminer(-1, EAGAIN);
                }
                UMockdevIoctlData* urb = urbs_.front();
                urbs_.pop_front();
                // The client's void* gets the address of the URB it submitted.
                UMockdevIoctlData* ou = umockdev_ioctl_data_resolve(arg, 0, sizeof(void*), &erreur);
                umockdev_ioctl_data_set_ptr(ou, 0, urb);
                terminer(0, 0);
                g_object_unref(urb);
                return TRUE;
            }
            case USBDEVFS_DISCARDURB: {
                // Only the read the device left unanswered is still under way:
                // libusb gives it up at its time-out.
                const auto ou = *reinterpret_cast<const gulong*>(arg->data);
                if (enSuspens_ == nullptr || enSuspens_->client_addr != ou) {
                    return terminer(-1, EINVAL);
                }
                auto* urb = reinterpret_cast<usbdevfs_urb*>(enSuspens_->data);
                urb->status = -ENOENT;
                urb->actual_length = 0;
                urbs_.push_back(enSuspens_);
                enSuspens_ = nullptr;
                return terminer(0, 0);
            }
            default:
                return terminer(-1, ENOTTY);
        }
    }

    gboolean Soumettre(UMockdevIoctlClient* client, UMockdevIoctlData* arg) {
        GError* erreur = nullptr;
        UMockdevIoctlData* d = umockdev_ioctl_data_resolve(arg, 0, sizeof(usbdevfs_urb), &erreur);
        auto* urb = reinterpret_cast<usbdevfs_urb*>(d->data);
        if (urb->type != USBDEVFS_URB_TYPE_BULK) {
            umockdev_ioctl_client_complete(client, -1, EINVAL);
            return TRUE;
        }
        UMockdevIoctlData* tampon = umockdev_ioctl_data_resolve(
            d, offsetof(usbdevfs_urb, buffer), static_cast<gsize>(urb->buffer_length), &erreur);
        const std::span<std::uint8_t> octets(tampon->data,
                                             static_cast<std::size_t>(urb->buffer_length));
        // Unplugged: usbdevfs refuses the submission itself.
        const int r = urb->endpoint == 0x02   ? Appareil().Envoyer(octets)
                      : urb->endpoint == 0x82 ? Appareil().Recevoir(octets)
                                              : -EINVAL;
        if (r == -ENODEV) {
            umockdev_ioctl_client_complete(client, -1, ENODEV);
            return TRUE;
        }
        if (r == -ETIMEDOUT && enSuspens_ == nullptr) {
            // Nothing to say: the transfer waits, as on the wire.
            enSuspens_ = G_TYPE_CHECK_INSTANCE_CAST(g_object_ref(d), umockdev_ioctl_data_get_type(),
                                                    UMockdevIoctlData);
            umockdev_ioctl_client_complete(client, 0, 0);
            return TRUE;
        }
        urb->status = r < 0 ? r : 0;
        urb->actual_length = r < 0 ? 0 : r;
        urbs_.push_back(G_TYPE_CHECK_INSTANCE_CAST(g_object_ref(d), umockdev_ioctl_data_get_type(),
                                                   UMockdevIoctlData));
        umockdev_ioctl_client_complete(client, 0, 0);
        return TRUE;
    }

    ReglageNoeud reglage_;
    std::unique_ptr<Simulation> simulation_;
    UMockdevTestbed* banc_ = nullptr;
    UMockdevIoctlBase* noeud_ = nullptr;
    std::deque<UMockdevIoctlData*> urbs_;
    UMockdevIoctlData* enSuspens_ = nullptr;  // a bulk IN the device does not answer
    fs::path dossier_;
};

std::vector<std::uint8_t> Lire(const fs::path& chemin) {
    std::ifstream entree(chemin, std::ios::binary);
    return {std::istreambuf_iterator<char>(entree), {}};
}

void Ecrire(const fs::path& chemin, const std::vector<std::uint8_t>& octets) {
    std::ofstream(chemin, std::ios::binary)
        .write(reinterpret_cast<const char*>(octets.data()), static_cast<long>(octets.size()));
}

std::vector<std::uint8_t> AuHasard(std::size_t taille, unsigned graine) {
    std::mt19937 alea(graine);
    std::vector<std::uint8_t> r(taille);
    for (auto& o : r) {
        o = static_cast<std::uint8_t>(alea());
    }
    return r;
}

TEST(Ch341aSurUsb, BusesNommeLeProgrammateur) {
    Banc banc("24C02");
    const auto r = banc.Lancer({"buses"});
    EXPECT_EQ(r.code, 0) << r.sortie;
    EXPECT_NE(r.sortie.find("ch341a:1-3"), std::string::npos) << r.sortie;
    EXPECT_NE(r.sortie.find("001:004"), std::string::npos) << r.sortie;
}

TEST(Ch341aSurUsb, ChaqueCommandeSurLe24C02EtLe24C256) {
    for (const std::string type : {"24C02", "24C256"}) {
        SCOPED_TRACE(type);
        Banc banc(type);
        const auto taille = static_cast<std::size_t>(TrouverModeleEeprom(type)->Taille);
        const auto image = AuHasard(taille, 3);
        Ecrire(banc.Fichier("image.bin"), image);

        auto r = banc.Lancer({"-p", "ch341a", "-t", type, "write", "image.bin"});
        ASSERT_EQ(r.code, 0) << r.sortie;
        EXPECT_NE(r.sortie.find("backup: "), std::string::npos) << r.sortie;
        EXPECT_EQ(banc.Puce()->Contenu(), image);

        // Two bytes changed: only their pages go again.
        auto change = image;
        change[1] ^= 0xFF;
        change[taille - 1] ^= 0xFF;
        Ecrire(banc.Fichier("change.bin"), change);
        r = banc.Lancer({"-p", "ch341a:1-3", "-t", type, "write", "change.bin"});
        ASSERT_EQ(r.code, 0) << r.sortie;
        EXPECT_NE(r.sortie.find("programmed 2 of"), std::string::npos) << r.sortie;

        r = banc.Lancer({"-p", "ch341a:001:004", "-t", type, "read", "lu.bin"});
        ASSERT_EQ(r.code, 0) << r.sortie;
        EXPECT_EQ(Lire(banc.Fichier("lu.bin")), change);

        r = banc.Lancer({"-p", "ch341a", "-t", type, "verify", "image.bin"});
        EXPECT_EQ(r.code, 1) << r.sortie;
        EXPECT_NE(r.sortie.find("0x0001: expected"), std::string::npos) << r.sortie;

        r = banc.Lancer({"-p", "ch341a", "identify"});
        EXPECT_EQ(r.code, 0) << r.sortie;
        EXPECT_NE(r.sortie.find(type), std::string::npos) << r.sortie;
        EXPECT_TRUE(banc.Appareil().Violations().empty()) << banc.Appareil().Violations().front();
    }
}

TEST(Ch341aSurUsb, UnSupportVideSortEn3SansRienEcrire) {
    Banc banc("");
    const auto r = banc.Lancer({"-p", "ch341a", "-t", "24C02", "read", "lu.bin"});
    EXPECT_EQ(r.code, 3) << r.sortie;
    EXPECT_FALSE(fs::exists(banc.Fichier("lu.bin")));
}

TEST(Ch341aSurUsb, DebrancheEnPleineLectureSortEn3EtGardeLAncienFichier) {
    Banc banc("24C256");
    const std::vector<std::uint8_t> ancien(100, 0x42);
    Ecrire(banc.Fichier("lu.bin"), ancien);
    banc.Appareil().pannes.DebrancheALEnvoi = 20;  // within the 32 KiB read
    const auto r = banc.Lancer({"-p", "ch341a", "-t", "24C256", "read", "lu.bin"});
    EXPECT_EQ(r.code, 3) << r.sortie;
    EXPECT_NE(r.sortie.find("the CH341A programmer 1-3 went away"), std::string::npos) << r.sortie;
    EXPECT_EQ(Lire(banc.Fichier("lu.bin")), ancien);
}

TEST(Ch341aSurUsb, DebrancheEnPleineEcritureDitLesPagesEtLaSauvegarde) {
    Banc banc("24C02");
    Ecrire(banc.Fichier("image.bin"), AuHasard(256, 5));
    banc.Appareil().pannes.DebrancheALEnvoi = 200;  // past the backup, within the pages
    const auto r = banc.Lancer({"-p", "ch341a", "-t", "24C02", "write", "image.bin"});
    EXPECT_EQ(r.code, 3) << r.sortie;
    EXPECT_NE(r.sortie.find("went away"), std::string::npos) << r.sortie;
    // What was written, the page that may be torn, and where the old content is.
    EXPECT_NE(r.sortie.find("write: the new content is in "), std::string::npos) << r.sortie;
    EXPECT_NE(r.sortie.find("was being written and may hold neither"), std::string::npos)
        << r.sortie;
    EXPECT_NE(r.sortie.find("sauvegardes/"), std::string::npos) << r.sortie;
}

TEST(Ch341aSurUsb, LaVitesseDemandeeEstCelleQueLAppareilRecoit) {
    Banc banc("24C256");
    auto r = banc.Lancer({"-p", "ch341a", "-t", "24C256", "--speed", "100", "read", "lu.bin"});
    ASSERT_EQ(r.code, 0) << r.sortie;
    EXPECT_EQ(banc.Appareil().VitesseDite(), VitesseCh341a::K100);
    r = banc.Lancer({"-p", "ch341a", "-t", "24C256", "read", "lu.bin"});
    ASSERT_EQ(r.code, 0) << r.sortie;
    EXPECT_EQ(banc.Appareil().VitesseDite(), VitesseCh341a::K400);
}

TEST(Ch341aSurUsb, UneHorlogeForceeAuDelaDeLaClasseEchoueSansRienEcrireEtLeDit) {
    Banc banc("24C02");
    const std::vector<std::uint8_t> avant = banc.Puce()->Contenu();
    Ecrire(banc.Fichier("image.bin"), AuHasard(256, 9));
    auto r = banc.Lancer(
        {"-p", "ch341a", "-t", "24C02", "--speed", "750", "--force", "write", "image.bin"});
    EXPECT_EQ(r.code, 3) << r.sortie;
    EXPECT_NE(r.sortie.find("warning: --speed 750 is beyond the 400 kHz a 24C02 is made for"),
              std::string::npos)
        << r.sortie;
    EXPECT_NE(r.sortie.find("nothing was written"), std::string::npos) << r.sortie;
    EXPECT_EQ(banc.Puce()->Contenu(), avant);
    EXPECT_EQ(banc.Appareil().VitesseDite(), VitesseCh341a::K750);

    r = banc.Lancer({"-p", "ch341a", "-t", "24C02", "--speed", "750", "--force", "read", "lu.bin"});
    EXPECT_EQ(r.code, 3) << r.sortie;
    EXPECT_NE(r.sortie.find("does not answer"), std::string::npos) << r.sortie;
    EXPECT_FALSE(fs::exists(banc.Fichier("lu.bin")));
    EXPECT_GT(banc.Puce()->Bilan(ExigenceTemps::SortieValide).Nombre, 0);
}

TEST(Ch341aSurUsb, UneReponseInconnueEstDiteSansRienLivrer) {
    struct Cas {
        ReponsesCh341a reponses;
        std::string mots;
    };
    for (const Cas& c :
         {Cas{{.BitsEtat = 0x01}, "answered 0x01 where an acknowledge status was due"},
          Cas{{.OctetsEnMoins = 1}, "answered 2 of the 3 bytes asked"},
          Cas{{.OctetsEnPlus = 1}, "answered more than the 3 bytes asked"}}) {
        SCOPED_TRACE(c.mots);
        Banc banc("24C02");
        banc.Appareil().pannes.Reponses = c.reponses;
        const std::vector<std::uint8_t> ancien(10, 0x42);
        Ecrire(banc.Fichier("lu.bin"), ancien);
        const auto r = banc.Lancer({"-p", "ch341a", "-t", "24C02", "read", "lu.bin"});
        EXPECT_EQ(r.code, 3) << r.sortie;
        EXPECT_NE(r.sortie.find("the CH341A programmer 1-3 " + c.mots), std::string::npos)
            << r.sortie;
        EXPECT_NE(r.sortie.find("lsusb -v -d 1a86:5512"), std::string::npos) << r.sortie;
        EXPECT_EQ(Lire(banc.Fichier("lu.bin")), ancien);
    }
}

TEST(Ch341aSurUsb, UnPiloteDuNoyauEstDetacheOuNomme) {
    {
        Banc banc("24C02", {.Pilote = "pilote-essai"});
        const auto r = banc.Lancer({"-p", "ch341a", "-t", "24C02", "read", "lu.bin"});
        EXPECT_EQ(r.code, 0) << r.sortie;
        EXPECT_NE(r.sortie.find("kernel driver pilote-essai was detached"), std::string::npos)
            << r.sortie;
        EXPECT_EQ(banc.Reglage().Detachements, 1);
        EXPECT_EQ(banc.Reglage().Rattachements, 1);
    }
    {
        Banc banc("24C02", {.Pilote = "pilote-essai", .PiloteTenace = true});
        const auto r = banc.Lancer({"-p", "ch341a", "-t", "24C02", "read", "lu.bin"});
        EXPECT_EQ(r.code, 3) << r.sortie;
        EXPECT_NE(r.sortie.find("pilote-essai/unbind"), std::string::npos) << r.sortie;
        EXPECT_NE(r.sortie.find("1-3:1.0"), std::string::npos) << r.sortie;
    }
    {
        Banc banc("24C02", {.Pilote = "", .Occupe = true});
        const auto r = banc.Lancer({"-p", "ch341a", "-t", "24C02", "read", "lu.bin"});
        EXPECT_EQ(r.code, 3) << r.sortie;
        EXPECT_NE(r.sortie.find("in use by another program"), std::string::npos) << r.sortie;
    }
}

TEST(Ch341aSurUsb, UnProgrammateurAbsentEstDitAvecCeuxQuiSontBranches) {
    Banc banc("24C02");
    const auto r = banc.Lancer({"-p", "ch341a:2-1", "-t", "24C02", "read", "lu.bin"});
    EXPECT_EQ(r.code, 3) << r.sortie;
    EXPECT_NE(r.sortie.find("no CH341A programmer 2-1; plugged in: 1-3"), std::string::npos)
        << r.sortie;
}

}  // namespace
}  // namespace valdorne

// The testbed's own sysfs is seen only through umockdev's preload: the test
// runs under it, as do the programs it starts. Its sockets' paths must fit in
// 108 bytes, hence a short TMPDIR.
int main(int argc, char** argv) {
    if (std::getenv("VALDORNE_SOUS_UMOCKDEV") == nullptr) {
        ::setenv("VALDORNE_SOUS_UMOCKDEV", "1", 1);
        const char* tmp = std::getenv("TMPDIR");
        if (tmp == nullptr || std::strlen(tmp) > 40) {
            ::setenv("TMPDIR", "/tmp", 1);
        }
        ::setenv("LD_PRELOAD", "libumockdev-preload.so.0", 1);
        // Under AddressSanitizer the preload comes before its runtime: allowed.
        const char* asan = std::getenv("ASAN_OPTIONS");
        ::setenv("ASAN_OPTIONS",
                 (std::string(asan != nullptr ? asan : "") + (asan != nullptr ? ":" : "") +
                  "verify_asan_link_order=0")
                     .c_str(),
                 1);
        ::execv("/proc/self/exe", argv);
        std::perror("/proc/self/exe");
        return 1;
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
