// SPDX-License-Identifier: GPL-3.0-or-later
#include "bus/usb_ch341a.h"

#include <dlfcn.h>
#include <libusb.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <type_traits>

namespace valdorne {

namespace {

constexpr int InterfaceCh341a = 0;

// libusb is loaded the first time a programmer is looked for, not at every
// start: most runs never touch USB, and loading it (and libudev behind it) cost
// each start of the command line about as much as decoding a 64 KiB HEX file.
struct Libusb {
    decltype(&libusb_init) init = nullptr;
    decltype(&libusb_exit) exit = nullptr;
    decltype(&libusb_get_device_list) get_device_list = nullptr;
    decltype(&libusb_free_device_list) free_device_list = nullptr;
    decltype(&libusb_get_device_descriptor) get_device_descriptor = nullptr;
    decltype(&libusb_get_bus_number) get_bus_number = nullptr;
    decltype(&libusb_get_port_numbers) get_port_numbers = nullptr;
    decltype(&libusb_get_device_address) get_device_address = nullptr;
    decltype(&libusb_open) open = nullptr;
    decltype(&libusb_close) close = nullptr;
    decltype(&libusb_kernel_driver_active) kernel_driver_active = nullptr;
    decltype(&libusb_detach_kernel_driver) detach_kernel_driver = nullptr;
    decltype(&libusb_attach_kernel_driver) attach_kernel_driver = nullptr;
    decltype(&libusb_claim_interface) claim_interface = nullptr;
    decltype(&libusb_release_interface) release_interface = nullptr;
    decltype(&libusb_bulk_transfer) bulk_transfer = nullptr;
};

// The library, or nothing when it is not installed (or lacks a function).
const Libusb* ChargerLibusb() {
    static const Libusb* const charge = []() -> const Libusb* {
        void* bibliotheque = dlopen("libusb-1.0.so.0", RTLD_NOW | RTLD_LOCAL);
        if (bibliotheque == nullptr) {
            return nullptr;
        }
        static Libusb u;
        bool complete = true;
        const auto prendre = [&](auto& fonction, const char* nom) {
            fonction = reinterpret_cast<std::remove_reference_t<decltype(fonction)>>(
                dlsym(bibliotheque, nom));
            complete = complete && fonction != nullptr;
        };
        prendre(u.init, "libusb_init");
        prendre(u.exit, "libusb_exit");
        prendre(u.get_device_list, "libusb_get_device_list");
        prendre(u.free_device_list, "libusb_free_device_list");
        prendre(u.get_device_descriptor, "libusb_get_device_descriptor");
        prendre(u.get_bus_number, "libusb_get_bus_number");
        prendre(u.get_port_numbers, "libusb_get_port_numbers");
        prendre(u.get_device_address, "libusb_get_device_address");
        prendre(u.open, "libusb_open");
        prendre(u.close, "libusb_close");
        prendre(u.kernel_driver_active, "libusb_kernel_driver_active");
        prendre(u.detach_kernel_driver, "libusb_detach_kernel_driver");
        prendre(u.attach_kernel_driver, "libusb_attach_kernel_driver");
        prendre(u.claim_interface, "libusb_claim_interface");
        prendre(u.release_interface, "libusb_release_interface");
        prendre(u.bulk_transfer, "libusb_bulk_transfer");
        return complete ? &u : nullptr;
    }();
    return charge;
}

// Every use below is after a successful ChargerLibusb().
const Libusb& Usb() {
    return *ChargerLibusb();
}

int Errno(int erreurUsb) {
    switch (erreurUsb) {
        case LIBUSB_ERROR_NO_DEVICE:
        case LIBUSB_ERROR_NOT_FOUND:
            return ENODEV;
        case LIBUSB_ERROR_TIMEOUT:
            return ETIMEDOUT;
        case LIBUSB_ERROR_PIPE:
            return EPIPE;
        case LIBUSB_ERROR_OVERFLOW:
            return EOVERFLOW;
        case LIBUSB_ERROR_ACCESS:
            return EACCES;
        case LIBUSB_ERROR_BUSY:
            return EBUSY;
        case LIBUSB_ERROR_NO_MEM:
            return ENOMEM;
        default:
            return EIO;
    }
}

std::string NomSysfs(libusb_device* d) {
    std::uint8_t ports[8];
    const int n = Usb().get_port_numbers(d, ports, sizeof ports);
    std::string nom = std::to_string(Usb().get_bus_number(d)) + "-";
    for (int i = 0; i < n; ++i) {
        if (i > 0) {
            nom += '.';
        }
        nom += std::to_string(ports[i]);
    }
    return n > 0 ? nom : nom + "0";  // a root hub's own name
}

std::string Noeud(int bus, int adresse) {
    char texte[32];
    std::snprintf(texte, sizeof texte, "/dev/bus/usb/%03d/%03d", bus & 0xFF, adresse & 0xFF);
    return texte;
}

// The driver the kernel bound to the interface, as sysfs names it; "" when
// none is or sysfs cannot tell.
std::string PiloteLieA(const std::string& interface) {
    std::error_code e;
    const auto lien =
        std::filesystem::read_symlink("/sys/bus/usb/devices/" + interface + "/driver", e);
    return e ? std::string() : lien.filename().string();
}

struct Contexte {
    libusb_context* ctx = nullptr;
    ~Contexte() {
        if (ctx != nullptr) {
            Usb().exit(ctx);
        }
    }
};

// libusb loaded and started in c; else the errno that says why not.
int Demarrer(Contexte& c) {
    if (ChargerLibusb() == nullptr) {
        return ELIBACC;  // not installed
    }
    if (const int r = Usb().init(&c.ctx); r != 0) {
        c.ctx = nullptr;
        return Errno(r);
    }
    return 0;
}

struct Trouve {
    ProgrammateurCh341a Description;
    libusb_device* Appareil = nullptr;
};

std::vector<Trouve> Parcourir(libusb_context* ctx, libusb_device**& liste) {
    std::vector<Trouve> r;
    const ssize_t n = Usb().get_device_list(ctx, &liste);
    for (ssize_t i = 0; i < n; ++i) {
        libusb_device_descriptor d{};
        if (Usb().get_device_descriptor(liste[i], &d) != 0 || d.idVendor != ch341a::Fabricant ||
            d.idProduct != ch341a::Produit) {
            continue;
        }
        Trouve t;
        t.Appareil = liste[i];
        t.Description.Nom = NomSysfs(liste[i]);
        t.Description.Bus = Usb().get_bus_number(liste[i]);
        t.Description.Adresse = Usb().get_device_address(liste[i]);
        t.Description.Noeud = Noeud(t.Description.Bus, t.Description.Adresse);
        r.push_back(std::move(t));
    }
    std::sort(r.begin(), r.end(), [](const Trouve& a, const Trouve& b) {
        return std::make_pair(a.Description.Bus, a.Description.Nom) <
               std::make_pair(b.Description.Bus, b.Description.Nom);
    });
    return r;
}

class TransportUsb : public TransportCh341a {
  public:
    TransportUsb(libusb_context* ctx, libusb_device_handle* h, bool rattacher)
        : ctx_(ctx), h_(h), rattacher_(rattacher) {}
    ~TransportUsb() override {
        Usb().release_interface(h_, InterfaceCh341a);
        if (rattacher_) {
            (void)Usb().attach_kernel_driver(h_, InterfaceCh341a);
        }
        Usb().close(h_);
        Usb().exit(ctx_);
    }
    TransportUsb(const TransportUsb&) = delete;
    TransportUsb& operator=(const TransportUsb&) = delete;

    int Envoyer(std::span<const std::uint8_t> octets, unsigned delaiMs) override {
        int fait = 0;
        // libusb takes a non-const buffer for both directions; OUT only reads it.
        const int r =
            Usb().bulk_transfer(h_, ch341a::PointSortie, const_cast<unsigned char*>(octets.data()),
                                static_cast<int>(octets.size()), &fait, delaiMs);
        return r != 0 ? -Errno(r) : fait;
    }
    int Recevoir(std::span<std::uint8_t> octets, unsigned delaiMs) override {
        int fait = 0;
        const int r = Usb().bulk_transfer(h_, ch341a::PointEntree, octets.data(),
                                          static_cast<int>(octets.size()), &fait, delaiMs);
        // What came before a time-out counts: the bus then tells a reply cut
        // short from a device that hangs.
        if (r == LIBUSB_ERROR_TIMEOUT && fait > 0) {
            return fait;
        }
        return r != 0 ? -Errno(r) : fait;
    }

  private:
    libusb_context* ctx_;
    libusb_device_handle* h_;
    bool rattacher_;
};

}  // namespace

std::vector<ProgrammateurCh341a> ListerCh341a(EchecCh341a* echec) {
    Contexte c;
    if (const int erreur = Demarrer(c); erreur != 0) {
        if (echec != nullptr) {
            echec->Cause = CauseCh341a::BibliothequeUsb;
            echec->Erreur = erreur;
        }
        return {};
    }
    libusb_device** liste = nullptr;
    std::vector<ProgrammateurCh341a> r;
    for (auto& t : Parcourir(c.ctx, liste)) {
        r.push_back(std::move(t.Description));
    }
    if (liste != nullptr) {
        Usb().free_device_list(liste, 1);
    }
    return r;
}

OptionsBusCh341a OptionsDuChoix(const ChoixCh341a& choix, int adressePuce, int vitesseKHz) {
    OptionsBusCh341a o;
    o.Nom = NomDuChoix(choix);
    if (adressePuce >= 0) {
        o.AdressePuce = adressePuce;
    }
    if (vitesseKHz != 0) {
        o.Vitesse = VitesseDeKHz(vitesseKHz);
    }
    return o;
}

std::unique_ptr<TransportCh341a> OuvrirCh341a(const ChoixCh341a& choix, EchecCh341a& echec,
                                              std::string& pilote) {
    pilote.clear();
    Contexte c;
    if (const int erreur = Demarrer(c); erreur != 0) {
        echec.Cause = CauseCh341a::BibliothequeUsb;
        echec.Erreur = erreur;
        return nullptr;
    }
    libusb_device** liste = nullptr;
    const auto trouves = Parcourir(c.ctx, liste);
    struct Liberation {
        libusb_device** l;
        ~Liberation() {
            if (l != nullptr) {
                Usb().free_device_list(l, 1);
            }
        }
    } liberation{liste};

    const Trouve* choisi = nullptr;
    for (const auto& t : trouves) {
        const bool celui =
            choix.Premier() || t.Description.Nom == choix.Chemin ||
            (t.Description.Bus == choix.Bus && t.Description.Adresse == choix.Adresse);
        if (celui) {
            choisi = &t;
            break;
        }
    }
    if (choisi == nullptr) {
        echec.Cause =
            choix.Premier() ? CauseCh341a::AucunProgrammateur : CauseCh341a::ProgrammateurAbsent;
        echec.Nom = NomDuChoix(choix);
        for (const auto& t : trouves) {
            echec.Presents.push_back(t.Description.Nom);
        }
        return nullptr;
    }
    echec.Nom = choisi->Description.Nom;
    echec.Noeud = choisi->Description.Noeud;

    libusb_device_handle* h = nullptr;
    if (const int r = Usb().open(choisi->Appareil, &h); r != 0) {
        echec.Erreur = Errno(r);
        echec.Cause = r == LIBUSB_ERROR_ACCESS      ? CauseCh341a::AccesRefuse
                      : r == LIBUSB_ERROR_NO_DEVICE ? CauseCh341a::AucunProgrammateur
                                                    : CauseCh341a::ErreurUsb;
        return nullptr;
    }
    const std::string interface = choisi->Description.Nom + ":1." + std::to_string(InterfaceCh341a);
    bool detache = false;
    if (Usb().kernel_driver_active(h, InterfaceCh341a) == 1) {
        const std::string nom = PiloteLieA(interface);
        if (const int r = Usb().detach_kernel_driver(h, InterfaceCh341a); r != 0) {
            Usb().close(h);
            echec.Cause = CauseCh341a::PiloteNoyau;
            echec.Pilote = nom;
            echec.Interface = interface;
            echec.Erreur = Errno(r);
            return nullptr;
        }
        detache = true;
        pilote = nom.empty() ? std::string("?") : nom;
    }
    if (const int r = Usb().claim_interface(h, InterfaceCh341a); r != 0) {
        if (detache) {
            (void)Usb().attach_kernel_driver(h, InterfaceCh341a);
        }
        Usb().close(h);
        echec.Erreur = Errno(r);
        echec.Cause = r == LIBUSB_ERROR_BUSY        ? CauseCh341a::Occupe
                      : r == LIBUSB_ERROR_NO_DEVICE ? CauseCh341a::AucunProgrammateur
                                                    : CauseCh341a::ErreurUsb;
        pilote.clear();
        return nullptr;
    }
    Usb().free_device_list(liberation.l, 1);  // the handle keeps its own device
    liberation.l = nullptr;
    libusb_context* ctx = c.ctx;
    c.ctx = nullptr;  // the transport's now
    return std::make_unique<TransportUsb>(ctx, h, detache);
}

}  // namespace valdorne
