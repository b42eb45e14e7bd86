#include "Class1.h"

#include "Dialogues.h"
#include "Imavu.h"
#include "Img1.h"
#include "LecteurImages.h"
#include "RegistreVideotheque.h"

#include <QDir>

using namespace Dialogues;

namespace Imavu {

// A new object starts without folder, token, current name or new name; the requested file and
// the window's values stay from the previous one.
Class1::Class1()
{
    Valeurs &v = Etat();
    v.dossier.clear();
    v.jeton.clear();
    v.NomActuel.clear();
    v.nouveauNom.clear();
}

void VisionneuseComposant::VoirImage(QWidget *parent)
{
    Valeurs &v = Etat();
    // An empty property leaves the value it had.
    if (!RepertoireFichiersImages.isEmpty())
        v.dossier = RepertoireFichiersImages;
    if (!ChkVideotheque.isEmpty())
        v.jeton = ChkVideotheque;
    if (!FichierImage.isEmpty())
        v.fichierDemande = FichierImage;
    NouveauNom.clear();

    // The component works only for the program that hands over the installation's token, to
    // the letter.
    const QString attendu = RegistreVideotheque::JetonVisionneuse();
    if (attendu.isEmpty() || v.jeton != attendu) {
        MsgBox(QStringLiteral("Cette DLL ne fonctionne pas en autonome"), vbOKOnly + vbCritical, TitreImavu, parent);
        return;
    }
    if (!DossierValide(v.dossier, v.NomActuel)) {
        MsgBox(QStringLiteral("Vous devez renseigner Repertoire Bmp"), vbOKOnly + vbCritical, TitreImavu, parent);
        return;
    }

    // A picture that is missing or that cannot be read is told, and no window opens.
    const QString trouve = EntreeSansCasse(v.dossier, v.fichierDemande);
    const QString chemin = QDir(v.dossier).filePath(trouve.isEmpty() ? v.fichierDemande : trouve);
    const Images::Image lue = v.fichierDemande.isEmpty() || trouve.isEmpty() ? Images::Image() : Images::Lit(chemin);
    const QImage &image = lue.image;
    if (image.isNull()) {
        MsgBox(QStringLiteral("Impossible d'afficher l'image '") + v.fichierDemande + QStringLiteral("' :\n")
                   + (trouve.isEmpty() ? QStringLiteral("le fichier n'existe pas dans le dossier des images.")
                                       : QStringLiteral("ce fichier n'est pas une image lisible.")
                                             + (lue.defaut.isEmpty() ? QString() : QLatin1Char('\n') + lue.defaut)),
               vbOKOnly + vbCritical, TitreImavu, parent);
        return;
    }
    if (!trouve.isEmpty())
        v.fichierDemande = trouve;

    Img1 fenetre(image, parent);
    fenetre.showModal();
    if (!v.nouveauNom.isEmpty())
        NouveauNom = v.nouveauNom;
}

} // namespace Imavu

Imavu::Class1 *cnravimavu_create()
{
    return new Imavu::VisionneuseComposant;
}
