#pragma once

#include "CadreEditeur.h"
#include "LecteurImages.h"

class QListWidget;

// `FrmRecAff`: browses the drives and folders for picture files, previews them and copies the
// chosen ones into the images folder (as they are when the windows show them, else converted
// to JPEG when the user wishes), with a rule for a name already taken: replace, ignore, or
// a free " (n)" name. The options and the last folder are kept in the settings.
class FrmRecAff : public Videotheque::editeurs::CadreEditeur
{
    Q_OBJECT
public:
    FrmRecAff();

    // Shows folder `dossier` (its drive chosen in the drive list).
    void ChoisitDossier(const QString &dossier);
    QString Dossier() const { return m_dossier; }
    void AfficheImgReduite();
    void ImporteFichiers();
    void AlignLBL();
    void initLabel();
    QListWidget *fichiers() const;
    static void Enregistre();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void valide() override;
    void boutonPropre(int index) override;
    void fermeture() override;

private:
    void changeLecteur(int index);
    void remplitDossiers();
    // Lists the folder's files; with `garde`, the file whose questions were just answered: the
    // list stays on it (or on the one now in its place) without previewing it again.
    void remplitFichiers(const QString &garde = {});
    void clicFichier();
    void majSelection(); // the copy button, counters and bar after a change of the selection
    void basculeSelection();
    void effaceApercu();
    void AffImage(const Images::Image &image, const QString &nom);
    void apresSuppression(const QString &nom);
    void ecritRegle(int option);

    QString m_dossier;
    bool m_selectionEnCours = false;
    bool m_copieEnCours = false;
};
