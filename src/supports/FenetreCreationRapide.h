#pragma once

// The quick support creation window "FrmQuickSup": one kind chosen, films picked from those
// that lack it, the kind's options and the common support, then "Créer" runs
// supports::CreeSupportsRapides film by film behind the transfer display.
#include "CadreEditeur.h"
#include "CreationRapide.h"

namespace Videotheque::supports {

class FenetreCreationRapide : public editeurs::CadreEditeur
{
    Q_OBJECT
public:
    FenetreCreationRapide();

    static void Enregistre();

    // Makes `genre` the chosen kind: offered films, options and next number reset.
    void MovieSelect(int genre);
    // Adds a title to the picked films (refused with a message when it is there already).
    void Ajoutitre(const QString &titre);
    void RetireTitre(int ligne);
    // The run over the picked films; nothing while a run is going on.
    void CreeSupports();
    // Recomputes the icon, the announcement and the next number.
    void Afflabel();

    int genre() const { return m_genre; }
    int premier() const { return m_premier; }
    OptionsRapides options() const;
    bool enCours() const { return m_enCours; }
    // The pause between two steps of the moving icon (15 ms; tests run with 0).
    void setPasAnimation(int ms) { m_pasMs = ms; }

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void valide() override;
    void boutonPropre(int index) override;
    void Form_QueryUnload(bool &cancel, Forms::UnloadMode mode) override;
    bool evenementControle(QObject *controle, QEvent *e) override;

private:
    void DesactiveALLOption();
    void ActiveOption(int genre);
    void qualiteChoisie(int index);
    void AffTransfert();
    void HideTransfert();
    void AffAnimation(const QString &titre, const QString &affiche);

    int m_genre = RapideBluRay;
    int m_premier = 0;
    bool m_enCours = false;
    int m_pasMs = 15;
};

} // namespace Videotheque::supports
