// SPDX-License-Identifier: GPL-3.0-or-later
// The English window: the translation file has a translation for every text
// of the sources and keeps what each one needs (its %1 markers, an access
// letter, the pictures' letters and widths, the help's line length); the
// window and its information windows built in English show no French left;
// the words of src/textes go through the translation before their values go
// in; --language chooses.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <cstring>
#include <functional>
#include <map>
#include <set>

#include "app/dialogue_adresse.h"
#include "app/fenetre_aide.h"
#include "app/fenetre_apropos.h"
#include "app/fenetre_schema.h"
#include "app/glyphes.h"
#include "app/langue_fenetre.h"
#include "app/options.h"
#include "bus/ui/fenetre_test_port.h"
#include "fenetre_fixture.h"
#include "textes/ch341a.h"
#include "textes/fichiers.h"
#include "textes/indications.h"
#include "textes/peripherique.h"
#include "textes/ports.h"
#include "textes/surete.h"
#include "textes/traduction.h"

namespace valdorne::test {
namespace {

const QString CheminTs = QStringLiteral(VALDORNE_DOSSIER_TESTS "/../translations/valdorne_en.ts");

struct Message {
    QString Contexte;
    QString Source;
    QStringList Formes;  // one, or the singular and plural
    bool Pluriel = false;
    QString Type;  // "unfinished", "vanished", "obsolete" or empty
};

std::vector<Message> LireTs(const QString& chemin) {
    std::vector<Message> messages;
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << chemin.toStdString();
        return messages;
    }
    QXmlStreamReader xml(&fichier);
    QString contexte;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            continue;
        }
        if (xml.name() == u"name") {
            contexte = xml.readElementText();
        } else if (xml.name() == u"message") {
            messages.push_back(
                {contexte, {}, {}, xml.attributes().value(QLatin1String("numerus")) == u"yes", {}});
        } else if (xml.name() == u"source") {
            messages.back().Source = xml.readElementText();
        } else if (xml.name() == u"translation") {
            Message& m = messages.back();
            m.Type = xml.attributes().value(QLatin1String("type")).toString();
            if (!m.Pluriel) {
                m.Formes << xml.readElementText();
            }
        } else if (xml.name() == u"numerusform") {
            messages.back().Formes << xml.readElementText();
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return messages;
}

// The values a template takes: %1..., or {name} in the ports' own.
std::set<QString> Marqueurs(const QString& texte) {
    std::set<QString> m;
    static const QRegularExpression marqueur(QStringLiteral("%[1-9]|\\{[a-z]+\\}"));
    for (const auto& r : marqueur.globalMatch(texte)) {
        m.insert(r.captured());
    }
    return m;
}

// Every language's file, the English one first.
QStringList FichiersTs() {
    QStringList fichiers{CheminTs};
    const QDir dossier(QStringLiteral(VALDORNE_DOSSIER_TESTS "/../translations"));
    for (const QString& nom : dossier.entryList({QStringLiteral("valdorne_*.ts")}, QDir::Files)) {
        if (dossier.filePath(nom) != CheminTs) {
            fichiers << dossier.filePath(nom);
        }
    }
    return fichiers;
}

TEST(TraductionAnglaise, ChaqueTexteAUneTraductionQuiGardeCeQuIlFaut) {
    for (const QString& ts : FichiersTs()) {
        SCOPED_TRACE(ts.toStdString());
        const std::vector<Message> messages = LireTs(ts);
        ASSERT_GT(messages.size(), 100u);
        for (const Message& m : messages) {
            SCOPED_TRACE((m.Contexte + QStringLiteral(": ") + m.Source.left(60)).toStdString());
            EXPECT_TRUE(m.Type.isEmpty()) << m.Type.toStdString();
            ASSERT_EQ(m.Formes.size(), m.Pluriel ? 2 : 1);
            for (const QString& t : m.Formes) {
                EXPECT_FALSE(t.isEmpty());
                // Every value the window puts in has its place, and no other.
                EXPECT_EQ(Marqueurs(t), Marqueurs(m.Source)) << t.toStdString();
                // A menu item or button keeps one access letter.
                EXPECT_EQ(t.count(QLatin1Char('&')), m.Source.count(QLatin1Char('&')))
                    << t.toStdString();
                if (m.Contexte == u"Glyphes") {
                    // Drawn in a tiny font of its own: any other character would
                    // vanish, and a word wider than both its French and the
                    // narrowest picture could run off its button.
                    const std::string mot = t.toStdString();
                    EXPECT_TRUE(Dessinable(mot)) << mot;
                    EXPECT_LE(LargeurMot(mot), std::max(LargeurMot(m.Source.toStdString()), 25))
                        << mot;
                }
                if (m.Contexte == u"valdorne::FenetreAide") {
                    for (const QString& ligne : t.split(QLatin1Char('\n'))) {
                        EXPECT_LE(ligne.size(), 53) << ligne.toStdString();  // what the memo shows
                    }
                }
            }
        }
    }
}

// The file holds every text of the sources, and only those: a text added or
// changed without refreshing it (make translations) would show in French.
TEST(TraductionAnglaise, LeFichierSuitLesSources) {
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString frais = dossier.filePath(QStringLiteral("valdorne_en.ts"));
    QProcess lupdate;
    lupdate.setWorkingDirectory(QStringLiteral(VALDORNE_DOSSIER_TESTS "/.."));
    QStringList arguments = QString::fromUtf8(VALDORNE_OPTIONS_LUPDATE).split(QLatin1Char('|'));
    arguments << QStringLiteral("-silent") << QStringLiteral("src") << QStringLiteral("-ts")
              << frais;
    lupdate.start(QStringLiteral(VALDORNE_LUPDATE), arguments);
    ASSERT_TRUE(lupdate.waitForFinished(60000));
    ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();

    auto cles = [](const std::vector<Message>& messages) {
        std::set<std::tuple<QString, QString, bool>> c;
        for (const Message& m : messages) {
            c.emplace(m.Contexte, m.Source, m.Pluriel);
        }
        return c;
    };
    const auto attendues = cles(LireTs(frais));
    for (const QString& ts : FichiersTs()) {
        SCOPED_TRACE(ts.toStdString());
        const auto presentes = cles(LireTs(ts));
        for (const auto& [contexte, source, pluriel] : attendues) {
            EXPECT_TRUE(presentes.count({contexte, source, pluriel}))
                << "not in the .ts: " << contexte.toStdString() << ": " << source.toStdString();
        }
        for (const auto& [contexte, source, pluriel] : presentes) {
            EXPECT_TRUE(attendues.count({contexte, source, pluriel}))
                << "no longer in the sources: " << contexte.toStdString() << ": "
                << source.toStdString();
        }
    }
}

// ---- The window as it shows itself ----

using Textes = std::map<QString, QString>;  // where -> what

QString Chemin(const QObject* o) {
    QString chemin;
    for (; o != nullptr; o = o->parent()) {
        chemin.prepend(QLatin1Char('/') + o->objectName() + QLatin1Char(':') +
                       QString::fromLatin1(o->metaObject()->className()));
    }
    return chemin;
}

// Every text a widget tree shows: captions, items, hints, titles, the memo.
// Siblings of one kind without names are told apart by their order.
Textes TextesDe(const QWidget* racine) {
    Textes t;
    std::vector<const QObject*> objets{racine};
    for (const QObject* o : racine->findChildren<QObject*>()) {
        objets.push_back(o);
    }
    std::map<QString, int> rangs;
    for (const QObject* o : objets) {
        const QString base = Chemin(o);
        const QString rang = QStringLiteral("#%1").arg(rangs[base]++);
        auto noter = [&](const char* quoi, const QString& texte) {
            if (!texte.isEmpty()) {
                t[base + rang + QLatin1Char('.') + QString::fromLatin1(quoi)] = texte;
            }
        };
        if (const auto* w = qobject_cast<const QWidget*>(o)) {
            noter("toolTip", w->toolTip());
            if (w->isWindow()) {
                noter("windowTitle", w->windowTitle());
            }
        }
        if (const auto* l = qobject_cast<const QLabel*>(o)) {
            noter("text", l->text());
        } else if (const auto* b = qobject_cast<const QAbstractButton*>(o)) {
            noter("text", b->text());
        } else if (const auto* g = qobject_cast<const QGroupBox*>(o)) {
            noter("title", g->title());
        } else if (const auto* c = qobject_cast<const QComboBox*>(o)) {
            for (int i = 0; i < c->count(); ++i) {
                noter(QStringLiteral("item%1").arg(i).toLatin1().constData(), c->itemText(i));
            }
        } else if (const auto* e = qobject_cast<const QPlainTextEdit*>(o)) {
            noter("plainText", e->toPlainText());
        } else if (const auto* m = qobject_cast<const QMenu*>(o)) {
            noter("title", m->title());
        } else if (const auto* a = qobject_cast<const QAction*>(o)) {
            noter("text", a->text());
            noter("statusTip", a->statusTip());
            if (a->toolTip() != QString(a->text()).remove(QLatin1Char('&'))) {
                noter("toolTip", a->toolTip());  // its own, not the text's copy
            }
        }
    }
    return t;
}

// The window's texts in French and in English, the main window, the four
// information windows and the go-to dialog, each built in its language.
Textes TextesFenetres() {
    Textes t;
    FenetreSimulee principale;
    t.merge(TextesDe(&principale.fenetre));
    FenetreAPropos apropos(&principale.fenetre);
    t.merge(TextesDe(&apropos));
    FenetreAide aide(&principale.fenetre);
    t.merge(TextesDe(&aide));
    FenetreSchema schema(&principale.fenetre);
    t.merge(TextesDe(&schema));
    FenetreTestPort test(principale.banc.ports, principale.etat, nullptr);
    t.merge(TextesDe(&test));
    DialogueAdresse aller(0, 2048, &principale.fenetre);
    t.merge(TextesDe(&aller));
    return t;
}

bool SansLettre(const QString& texte) {
    for (const QChar c : texte) {
        if (c.isLetter()) {
            return false;
        }
    }
    return true;
}

// What reads the same in both languages: names and numbers, not words.
bool NeutreParNature(const QString& texte) {
    static const QRegularExpression nature(QStringLiteral(
        R"(^( Valdorne|\$[0-9A-F]{2} = \d+|[0-9A-F ]+|\$[0-9A-F]{4}|LPT\d \(\$[0-9A-F]{3} / \$?[0-9A-F]{3}\)|)"
        R"(B\d|\(\d+\)|[A-Za-z ]+ \(\d+\)\.* :\[[01]\])$)"));
    return SansLettre(texte) || nature.match(texte).hasMatch();
}

TEST(TraductionAnglaise, LaFenetreEnAnglaisNeGardeAucunTexteFrancais) {
    const Textes francais = TextesFenetres();
    Textes anglais;
    {
        TraductionFenetre langue("en");
        anglais = TextesFenetres();
    }
    ASSERT_EQ(TextesFenetres(), francais);  // and French again after it

    // The texts whose translation is the French itself ("&Buffer").
    std::set<QString> memes;
    for (const Message& m : LireTs(CheminTs)) {
        if (m.Formes.size() == 1 && m.Formes[0] == m.Source) {
            memes.insert(m.Source);
        }
    }
    ASSERT_GT(francais.size(), 120u);
    for (const auto& [ou, texte] : francais) {
        SCOPED_TRACE(ou.toStdString());
        ASSERT_TRUE(anglais.count(ou)) << "not in the English window";
        const QString& en = anglais.at(ou);
        if (en == texte) {
            EXPECT_TRUE(memes.count(texte) || NeutreParNature(texte))
                << "left in French: " << texte.toStdString();
        }
    }
    EXPECT_EQ(anglais.size(), francais.size());
}

// The toolbar's pictures hold words too.
TEST(TraductionAnglaise, LesImagesDesBoutonsChangentDeMots) {
    struct Cas {
        const char* bouton;
        bool mots;  // whether its words change in English
    };
    const Cas cas[] = {
        {"BoutonOuvrir", true},    {"BoutonSauver", true},  {"BoutonLire", true},
        {"BoutonProgOctet", true}, {"BoutonProgMem", true}, {"BoutonComparer", true},
        {"BoutonBuffer1", false},  {"BoutonBuffer3", true}, {"BoutonBuffer7", true},
        {"BoutonBuffer8", false},  {"BoutonSchema", true},  {"BoutonInfos", true},
        {"BoutonVersion", false},
    };
    for (const Cas& c : cas) {
        const QImage francais = DessinerGlyphe(c.bouton).toImage();
        QImage anglais;
        {
            TraductionFenetre langue("en");
            anglais = DessinerGlyphe(c.bouton).toImage();
        }
        EXPECT_EQ(francais != anglais, c.mots) << c.bouton;
    }
}

// ---- The words of src/textes ----

// Marks what went through the translation, each stretch between its %1
// markers apart: whatever is left outside the marks once the values are in
// is a value, or a word put in without the translation.
std::vector<std::pair<std::string, std::string>> Traduits;
std::string Marquer(const char* contexte, const char* source, int) {
    Traduits.emplace_back(contexte, source);
    std::string marque = "\x01";
    for (const char* c = source; *c != '\0'; ++c) {
        if (c[0] == '%' && c[1] >= '1' && c[1] <= '9') {
            marque += std::string("\x02%") + c[1] + "\x01";
            ++c;
        } else {
            marque += *c;
        }
    }
    return marque + "\x02";
}

std::string HorsMarques(std::string texte) {
    // The values that are words by nature: the formats', types' and programmer's names, its udev
    // rule, the device names the ports' words list, the hexadecimal prefix, the system's reason for
    // an error.
    for (const std::string& nature :
         {std::string("S-record"), std::string("HEXA"), std::string("/dev/i2c-"),
          std::string("24C"), std::string("60-valdorne-ch341a.rules"), std::string("CH341A"),
          std::string("libusb"), std::string("1a86"), std::string("0x"),
          std::string("unknown error"), std::string(std::strerror(0))}) {
        for (auto p = texte.find(nature); p != std::string::npos; p = texte.find(nature)) {
            texte.erase(p, nature.size());
        }
    }
    std::string reste;
    bool dedans = false;
    for (char c : texte) {
        if (c == '\x01' || c == '\x02') {
            dedans = c == '\x01';
        } else if (!dedans) {
            reste += c;
        }
    }
    return reste;
}

// Every wording of the window's words: one call per cause, with values
// without letters (a path "/1/2"), so that a word outside the marks is one
// that the translation never saw.
std::vector<std::pair<std::string, std::function<std::string()>>> MotsDesTextes() {
    using namespace textes::fenetre;
    std::vector<std::pair<std::string, std::function<std::string()>>> cas;
    cas.emplace_back("TitreFichier", [] { return TitreFichier("/1/2"); });
    cas.emplace_back("Statuts", [] { return StatutOuvrir() + StatutSauver(); });
    for (std::size_t i = 0; i < FiltresFichier.size(); ++i) {
        cas.emplace_back("LibelleFiltre", [i] { return LibelleFiltre(i); });
    }
    auto boite = [](const Boite& b) { return b.Texte + "|" + b.Titre; };
    auto ouverture = [&](ResultatOuverture r) {
        r.Chemin = "/1/2";
        r.Octets = 2;
        r.Hexa.Ligne = r.Srec.Ligne = 3;
        return [=] { return boite(BoiteOuverture(r, 2048)); };
    };
    for (int refus = 0; refus <= static_cast<int>(RefusOuverture::Srec); ++refus) {
        for (FormatImage format : {FormatImage::Binaire, FormatImage::Hexa, FormatImage::Srec}) {
            ResultatOuverture r;
            r.Refus = static_cast<RefusOuverture>(refus);
            r.Format = r.FormatNom = format;
            r.Obstacle = ObstacleEntree::Illisible;
            r.Erreur = 0;  // "Success": the system's words are not ours to check
            cas.emplace_back("BoiteOuverture", ouverture(r));
        }
    }
    for (int o = 0; o <= static_cast<int>(ObstacleEntree::Illisible); ++o) {
        ResultatOuverture r;
        r.Refus = RefusOuverture::Entree;
        r.Obstacle = static_cast<ObstacleEntree>(o);
        cas.emplace_back("RaisonEntree", ouverture(r));
    }
    for (int h = 0; h < NombreRefusHexa; ++h) {
        ResultatOuverture r;
        r.Refus = RefusOuverture::Hexa;
        r.Hexa.Refus = static_cast<valdorne::RefusHexa>(h);
        cas.emplace_back("RefusHexa", ouverture(r));
    }
    for (int s = 0; s < NombreRefusSrec; ++s) {
        ResultatOuverture r;
        r.Refus = RefusOuverture::Srec;
        r.Srec.Refus = static_cast<valdorne::RefusSrec>(s);
        cas.emplace_back("RefusSrec", ouverture(r));
    }
    cas.emplace_back("BoiteEnregistrement", [=] { return boite(BoiteEnregistrement({})); });

    // Finding one's way: a read that repeats, the go-to dialog, a recent file, the bus.
    for (std::size_t types = 0; types <= 3; ++types) {
        cas.emplace_back("Repetition", [types] {
            RepetitionLecture r;
            r.Periode = types == 0 ? 256 : 4096;
            r.Types.assign(types, 3);
            return StatutRepetition(r) + Repetition(r, CatalogueMemoires[8]);
        });
    }
    for (auto refus : {RefusAdresse::Aucun, RefusAdresse::Vide, RefusAdresse::PasHexadecimal,
                       RefusAdresse::HorsMemoire}) {
        cas.emplace_back("IndicationAdresse", [refus] { return IndicationAdresse(refus, 2048); });
    }
    cas.emplace_back("Indications",
                     [] { return FichierRecentDisparu("/1") + BusI2cUtilise("/1", 0x50); });

    // The USB programmer's failures and its caption.
    for (int c = 1; c <= static_cast<int>(CauseCh341a::AdressePuce); ++c) {
        for (bool nomme : {false, true}) {
            cas.emplace_back("EchecCh341a", [c, nomme] {
                EchecCh341a e;
                e.Cause = static_cast<CauseCh341a>(c);
                e.Nom = nomme ? "1-3" : "";
                e.Noeud = "/1";
                e.Pilote = nomme ? "1" : "";
                e.Interface = "1-3:1.0";
                e.Presents.assign(nomme ? 2 : 0, "1-4");
                e.AdressePuce = 0x52;
                e.BitsBloc = 1;
                return textes::EchecCh341aFrancais(e);
            });
        }
    }
    cas.emplace_back("Ch341a", [] {
        return textes::PiloteDetacheFrancais("1-3", "?") +
               textes::PiloteDetacheFrancais("1-3", "1") + textes::LegendeCh341a("1-3") +
               textes::LegendeCh341a("1-3", "?") + textes::LegendeCh341a("1-3", "1");
    });

    // The device commands' boxes, and the ports' and buses' explanations.
    cas.emplace_back("TexteLecture", [] {
        ResultatLecture r;
        r.Cause = CauseEchec::PuceMuette;
        return TexteLecture(r);
    });
    for (int e = 0; e <= static_cast<int>(ResultatEcriture::Interrompue); ++e) {
        cas.emplace_back("TexteProgrammation",
                         [e] { return TexteProgrammation(static_cast<ResultatEcriture>(e)); });
    }
    for (std::size_t n : {0u, 1u, 3u}) {
        cas.emplace_back("TexteComparaison", [n] {
            ResultatComparaison r;
            r.Zone = {0, 2048};
            r.Differences.resize(n);
            return TexteComparaison(r);
        });
    }
    cas.emplace_back("TexteComparaison", [] {
        ResultatComparaison r;
        r.Cause = CauseEchec::PuceMuette;
        return TexteComparaison(r);
    });
    cas.emplace_back("TexteAutodetection", [] {
        Autodetection trouve, aucun;
        trouve.Trouve = 1;
        return TexteAutodetection(trouve) + TexteAutodetection(aucun);
    });
    for (int c = 1; c < NombreCausesProbleme; ++c) {
        for (const char* ports : {"/1", "/1, /2"}) {
            cas.emplace_back("ProblemePort", [c, ports] {
                ProblemePort p;
                p.Cause = static_cast<CauseProbleme>(c);
                p.Lpt = 1;
                p.Base = 0x378;
                p.Peripherique = "/1";
                p.Ports = ports;
                p.Occupant = p.Verrouillage = "1";
                return Expliquer(p);
            });
        }
    }
    for (int c = 1; c <= static_cast<int>(CauseNoyau::BusMuet); ++c) {
        for (int variante = 0; variante < 3; ++variante) {
            cas.emplace_back("ProblemeNoyau", [c, variante] {
                ProblemeNoyau n;
                n.Cause = static_cast<CauseNoyau>(c);
                n.Peripherique = "/1";
                n.NomAdaptateur = variante == 0 ? "" : "1";
                n.Adaptateurs = {{1, "1", true}};
                n.AdressePuce = 0x52;
                n.BitsBloc = variante == 2 ? 3 : 1;
                n.Adresse = 0x50;
                n.Pilote = "1";
                n.FichierPilote = variante == 1 ? "/2" : "";
                n.PiloteSpd = variante == 2;
                n.Longueur = static_cast<std::size_t>(variante);
                return Expliquer(n);
            });
        }
    }

    for (auto refus :
         {RefusDossierSauvegardes::AutreProprietaire, RefusDossierSauvegardes::OuvertAuxAutres}) {
        cas.emplace_back("RefusDossier", [=] {
            Sauvegarde s;  // holds a lock: made where it is used
            s.Refus = refus;
            s.Dossier = "/1";
            return textes::fenetre::TexteRefusDossierSauvegardes(s) +
                   textes::fenetre::TexteStatutCopie(s);
        });
    }
    for (std::size_t n : {1u, 5u}) {
        cas.emplace_back("Elagage", [=] {
            Sauvegarde s;
            s.Elague.Retirees.assign(n, "1");
            s.Elague.OctetsLiberes = 1 << 21;
            s.Elague.Limite = 1 << 26;
            return textes::fenetre::TexteElagage(s.Elague, "/1") +
                   textes::fenetre::TexteStatutCopie(s);
        });
    }
    for (long long octets : {1LL, 2LL, 3000LL}) {
        Elagage e;
        e.Retirees = {"1"};
        e.OctetsLiberes = octets;
        e.Limite = octets;
        cas.emplace_back("Tailles", [=] { return textes::fenetre::TexteElagage(e, "/1"); });
    }
    for (auto role :
         {RoleFichier::Entree, RoleFichier::Sortie, RoleFichier::Image, RoleFichier::Trace}) {
        for (const char* second : {"/1", "/2"}) {
            FichiersConfondus c;
            c.Premier = {role, "/1"};
            c.Second = {RoleFichier::Sortie, second};
            cas.emplace_back("FichiersConfondus",
                             [=] { return textes::fenetre::TexteFichiersConfondus(c); });
        }
    }
    return cas;
}

TEST(TraductionAnglaise, LesMotsDesTextesPassentParLaTraductionAvantLeursValeurs) {
    Traduits.clear();
    textes::InstallerTraducteur(&Marquer);
    std::vector<std::pair<std::string, std::string>> sorties;
    for (const auto& [nom, mots] : MotsDesTextes()) {
        sorties.emplace_back(nom, mots());
    }
    textes::InstallerTraducteur(nullptr);

    for (const auto& [nom, texte] : sorties) {
        const std::string reste = HorsMarques(texte);
        for (char c : reste) {
            // Hexadecimal values hold A to F; no word is made of them alone.
            const auto u = static_cast<unsigned char>(c);
            EXPECT_FALSE(std::islower(u) || (std::isupper(u) && u > 'F') || u >= 0x80)
                << nom << ": \"" << reste << "\" was not translated";
        }
    }
    // And the translation knows each of them.
    std::set<std::pair<QString, QString>> traduits;
    for (const Message& m : LireTs(CheminTs)) {
        traduits.emplace(m.Contexte, m.Source);
    }
    for (const auto& [contexte, source] : Traduits) {
        EXPECT_TRUE(traduits.count({QString::fromUtf8(contexte), QString::fromUtf8(source)}))
            << contexte << ": " << source;
    }
}

// The translation is chosen by the count before the count goes in.
TEST(TraductionAnglaise, SingulierEtPlurielSelonLeNombre) {
    TraductionFenetre langue("en");
    struct Cas {
        std::function<std::string()> mots;
        const char* debut;
    };
    Sauvegarde une, trois;
    une.Elague.Retirees = {"a"};
    trois.Elague.Retirees = {"a", "b", "c"};
    const auto comparaison = [](std::size_t n) {
        ResultatComparaison r;
        r.Zone = {0, 2048};
        r.Differences.resize(n);
        return textes::fenetre::TexteComparaison(r);
    };
    const Cas cas[] = {
        {[&] { return comparaison(1); }, "1 byte differs out of a total of 2048!"},
        {[&] { return comparaison(3); }, "3 bytes differ out of a total of 2048!"},
        {[] { return textes::fenetre::RapportRemplissage(1, 2048); }, "1 byte read.\n"},
        {[] { return textes::fenetre::RapportRemplissage(300, 2048); }, "300 bytes read.\n"},
        {[&] { return textes::fenetre::TexteStatutCopie(une); }, "1 backup removed"},
        {[&] { return textes::fenetre::TexteStatutCopie(trois); }, "3 backups removed"},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(c.mots().rfind(c.debut, 0), 0u) << c.mots();
    }
    EXPECT_EQ(textes::fenetre::RapportRemplissage(300, 2048),
              "300 bytes read.\nThe buffer is updated from address $0000 to $012B.\n"
              "With this 2048-byte memory, the addresses\n"
              "that can be reached go from $0000 to $07FF...");
}

// The help's sections in English come in the French order, each where the
// French has it: every section's title, numbered alike, at the same rank.
TEST(TraductionAnglaise, LAideGardeSesSectionsDansLOrdre) {
    static const QRegularExpression titre(QStringLiteral(R"(^\s{0,2}(IV|III|II|I|[1-6]°?)\) \S)"));
    const auto titres = [] {
        std::vector<std::string> numeros;
        for (const QString& ligne : TexteAide().split(QLatin1Char('\n'))) {
            if (const auto m = titre.match(ligne); m.hasMatch()) {
                numeros.push_back(m.captured(1).remove(QStringLiteral("°")).toStdString());
            }
        }
        return numeros;
    };
    const std::vector<std::string> francais = titres();
    ASSERT_GE(francais.size(), 13u);  // I and its 3, II and its 6, III, IV
    TraductionFenetre langue("en");
    EXPECT_EQ(titres(), francais);
}

// The type list keeps its design width in every language: each type's text
// must fit its field whole, or its end is cut off ("24CM02 (256 KB").
TEST(TraductionAnglaise, ChaqueTypeTientDansLaListe) {
    for (const char* code : {"fr", "en"}) {
        SCOPED_TRACE(code);
        TraductionFenetre langue(code);
        FenetreSimulee f;
        auto* liste = f.Controle<QComboBox>("ComboBox");
        ASSERT_NE(liste, nullptr);
        QStyleOptionComboBox option;
        option.initFrom(liste);
        option.editable = false;
        option.frame = liste->hasFrame();
        const QRect champ = liste->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                           QStyle::SC_ComboBoxEditField, liste);
        ASSERT_GT(champ.width(), 0);
        for (int i = 0; i < liste->count(); ++i) {
            // The label is drawn one pixel in from each side of the field.
            EXPECT_LE(liste->fontMetrics().horizontalAdvance(liste->itemText(i)), champ.width() - 2)
                << liste->itemText(i).toStdString();
        }
    }
}

TEST(TraductionAnglaise, LOptionLanguageChoisitParmiLesTraductionsEmbarquees) {
    // French first, then every .ts of translations/ that the build carried.
    const std::vector<std::string> langues = LanguesDisponibles();
    ASSERT_GE(langues.size(), 2u);
    EXPECT_EQ(langues[0], "fr");
    EXPECT_EQ(langues.size(), static_cast<std::size_t>(FichiersTs().size()) + 1);
    EXPECT_TRUE(LangueDisponible("en"));
    struct Cas {
        std::vector<std::string> arguments;
        const char* langue;  // nullptr: refused
    };
    const Cas cas[] = {
        {{}, "fr"},
        {{"--language", "en"}, "en"},
        {{"--language=fr"}, "fr"},
        {{"--language", "de"}, nullptr},
        {{"--language", "EN"}, nullptr},
        {{"--language"}, nullptr},
    };
    for (const Cas& c : cas) {
        const LectureOptions l = LireOptions(c.arguments);
        if (c.langue == nullptr) {
            EXPECT_NE(l.Erreur.find("one of: fr, "), std::string::npos) << l.Erreur;
        } else {
            EXPECT_EQ(l.Erreur, "");
            EXPECT_EQ(l.Options.Langue, c.langue);
        }
    }
    EXPECT_NE(TexteAide("valdorne").find("--language"), std::string::npos);
    EXPECT_THROW(TraductionFenetre("de"), std::runtime_error);
}

}  // namespace
}  // namespace valdorne::test
