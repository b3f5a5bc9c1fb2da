// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Editing the buffer from the main window: the nine fill commands of the
// "&Buffer" menu, their shortcuts and the eight toolbar buttons, and the byte
// editor fed by the grid's and the two boxes' keys, focus and double-clicks.
// The window owns one, and with it the run's random generator.

#include "app/evenements_saisie.h"
#include "buffer/editeur_octet.h"
#include "buffer/generateur_aleatoire.h"
#include "buffer/modifier_buffer.h"
#include "commun/etat_programme.h"

namespace valdorne {

class FenetrePrincipale;

class EditionBuffer : public EvenementsSaisie, private VueEditeur {
  public:
    // Plugs the editor into the window.
    EditionBuffer(FenetrePrincipale& fenetre, EtatProgramme& etat);
    ~EditionBuffer() override;
    EditionBuffer(const EditionBuffer&) = delete;
    EditionBuffer& operator=(const EditionBuffer&) = delete;

    // The last step of start-up; the generator is never seeded again.
    void SemerGenerateur() { SemerAvecHorloge(alea_); }
    const GenerateurAleatoire& Generateur() const { return alea_; }

    // A fill command, reported to the window's screen.
    void Remplir(CommandeBuffer commande);
    // While a box has the focus, a value typed there and not committed is
    // dropped (see EditeurOctet).
    bool AbandonnerSaisie() { return EnSaisie() && editeur_.AbandonnerSaisie(); }
    // ...and committed as Enter would (before any other command).
    bool ValiderSaisie() { return EnSaisie() && editeur_.ValiderSaisie(); }

    // ---- EvenementsSaisie ----
    bool CaracterePresse(QWidget* source, QKeyEvent& evenement) override;
    void ToucheRelachee(QWidget* source, QKeyEvent& evenement) override;
    void FocusRecu(QWidget* source) override;
    void QuitteParClic(QWidget* source) override;
    void QuitteParTabulation(QWidget* source) override;
    void DoubleClicGrille() override;

  private:
    // One of the two boxes has the window's focus: values are typed only there.
    bool EnSaisie() const;

    // ---- VueEditeur: the window's boxes, captions and grid ----
    std::string TexteEdit1() const override;
    std::string TexteEdit2() const override;
    void ChangerEdit1(std::string_view hexa) override;
    void ChangerEdit2(std::string_view octet) override;
    void ChangerLegendeValeur(std::string_view legende) override;
    bool ColonneHexa() const override;
    void ChangerColonneHexa(bool hexa) override;
    void AllerA(int colonne, int ligne) override;
    void PlacerCurseur(CibleFocus boite, int position) override;
    void Focus(CibleFocus cible) override;

    FenetrePrincipale& fenetre_;
    EtatProgramme& etat_;
    GenerateurAleatoire alea_;
    EditeurOctet editeur_;
    bool focusLaisse_ = false;  // the focus is already on its way elsewhere
};

}  // namespace valdorne
