// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Scratch folders and small file helpers for the file layer's tests.

#include <fcntl.h>
#include <linux/capability.h>
#include <sched.h>
#include <stdlib.h>
#include <sys/mount.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace valdorne::test {

// A fresh folder under the system's temporary folder, removed with its content.
class DossierTemporaire {
  public:
    DossierTemporaire() {
        std::string modele = (std::filesystem::temp_directory_path() / "valdorne-XXXXXX").string();
        if (::mkdtemp(modele.data()) == nullptr) {
            throw std::runtime_error("cannot create a scratch folder");
        }
        chemin_ = modele;
    }
    ~DossierTemporaire() {
        std::error_code e;
        // A test may have left the folder read-only.
        std::filesystem::permissions(chemin_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, e);
        std::filesystem::remove_all(chemin_, e);
    }
    DossierTemporaire(const DossierTemporaire&) = delete;
    DossierTemporaire& operator=(const DossierTemporaire&) = delete;

    const std::string& Chemin() const { return chemin_; }
    std::string operator/(std::string_view nom) const { return chemin_ + "/" + std::string(nom); }

    // Names in the folder, sorted.
    std::vector<std::string> Noms() const {
        std::vector<std::string> noms;
        for (const auto& e : std::filesystem::directory_iterator(chemin_)) {
            noms.push_back(e.path().filename().string());
        }
        std::sort(noms.begin(), noms.end());
        return noms;
    }

  private:
    std::string chemin_;
};

inline void EcrireFichier(const std::string& chemin, std::string_view contenu) {
    std::ofstream f(chemin, std::ios::binary | std::ios::trunc);
    f.write(contenu.data(), static_cast<std::streamsize>(contenu.size()));
    if (!f) {
        throw std::runtime_error("cannot write " + chemin);
    }
}

inline void EcrireFichier(const std::string& chemin, const std::vector<std::uint8_t>& octets) {
    EcrireFichier(chemin,
                  std::string_view(reinterpret_cast<const char*>(octets.data()), octets.size()));
}

inline std::string LireTexte(const std::string& chemin) {
    std::ifstream f(chemin, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

inline std::vector<std::uint8_t> LireOctets(const std::string& chemin) {
    const std::string t = LireTexte(chemin);
    return {t.begin(), t.end()};
}

// Bytes that vary from one address to the next and from one seed to another.
inline std::vector<std::uint8_t> OctetsVaries(std::size_t n, unsigned graine) {
    std::vector<std::uint8_t> v(n);
    std::uint32_t x = graine * 2654435761U + 1U;
    for (auto& o : v) {
        x = x * 1664525U + 1013904223U;
        o = static_cast<std::uint8_t>(x >> 24);
    }
    return v;
}

// While it lives, permission bits bind this process even when it runs as root:
// the capability that lets root write anywhere is taken out of the effective
// set (and put back afterwards). Tests still check that the folder they made
// read-only really refuses a new file, and skip otherwise.
// Other capabilities can be taken out the same way (CAP_CHOWN: root that
// cannot give a file away, as any other user).
class DroitsAppliques {
  public:
    explicit DroitsAppliques(std::uint32_t retirees = (1U << CAP_DAC_OVERRIDE) |
                                                      (1U << CAP_FOWNER)) {
        entete_ = {_LINUX_CAPABILITY_VERSION_3, 0};
        if (::syscall(SYS_capget, &entete_, sauves_) != 0) {
            return;
        }
        __user_cap_data_struct reduits[2] = {sauves_[0], sauves_[1]};
        reduits[0].effective &= ~retirees;
        actif_ = ::syscall(SYS_capset, &entete_, reduits) == 0;
    }
    ~DroitsAppliques() {
        if (actif_) {
            ::syscall(SYS_capset, &entete_, sauves_);
        }
    }
    DroitsAppliques(const DroitsAppliques&) = delete;
    DroitsAppliques& operator=(const DroitsAppliques&) = delete;

  private:
    __user_cap_header_struct entete_{};
    __user_cap_data_struct sauves_[2]{};
    bool actif_ = false;
};

// True when a new file can be made in the folder (the probe is removed).
inline bool DossierInscriptible(const std::string& dossier) {
    const std::string sonde = dossier + "/.sonde";
    const int fd = ::open(sonde.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (fd < 0) {
        return false;
    }
    ::close(fd);
    ::unlink(sonde.c_str());
    return true;
}

// A tmpfs of a few kilobytes mounted on a folder, in a mount namespace of this
// test process alone, so nothing shows outside and nothing outlives the test.
// Needs the right to mount; Monte() says whether it worked.
class PetitDisque {
  public:
    PetitDisque(const std::string& point, const char* taille) : point_(point) {
        if (::unshare(CLONE_NEWNS) != 0 ||
            ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
            return;
        }
        const std::string options = std::string("size=") + taille;
        monte_ =
            ::mount("tmpfs", point_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) == 0;
    }
    ~PetitDisque() {
        if (monte_) {
            ::umount2(point_.c_str(), MNT_DETACH);
        }
    }
    PetitDisque(const PetitDisque&) = delete;
    PetitDisque& operator=(const PetitDisque&) = delete;

    bool Monte() const { return monte_; }

    // Fills what is left with one file; returns its path.
    std::string Remplir() const {
        const std::string chemin = point_ + "/remplissage";
        std::FILE* f = std::fopen(chemin.c_str(), "wb");
        if (f != nullptr) {
            static const char bloc[512] = {};
            while (std::fwrite(bloc, 1, sizeof bloc, f) == sizeof bloc) {
            }
            std::fclose(f);
        }
        return chemin;
    }

  private:
    std::string point_;
    bool monte_ = false;
};

// A FIFO at chemin, nobody at either end.
inline std::string CreerFifo(const std::string& chemin) {
    if (::mkfifo(chemin.c_str(), 0644) != 0) {
        throw std::runtime_error("cannot make the FIFO " + chemin);
    }
    return chemin;
}

// Runs f, which must not wait on the FIFO at fifo. If it is still running after
// a few seconds, it is released (someone opens the other end, then leaves) so
// that the test can report it, and false comes back.
inline bool TermineSansAttendre(const std::string& fifo, const std::function<void()>& f) {
    auto fin = std::async(std::launch::async, f);
    if (fin.wait_for(std::chrono::seconds(5)) == std::future_status::ready) {
        fin.get();
        return true;
    }
    std::signal(SIGPIPE, SIG_IGN);  // a writer released after we left gets EPIPE
    const int fd = ::open(fifo.c_str(), O_RDWR | O_NONBLOCK);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    char tampon[4096];
    while (fd >= 0 && ::read(fd, tampon, sizeof tampon) > 0) {
    }
    if (fd >= 0) {
        ::close(fd);
    }
    fin.wait();
    return false;
}

}  // namespace valdorne::test
