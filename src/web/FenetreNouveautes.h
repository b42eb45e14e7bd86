#pragma once

#include "Form.h"
#include "ServeurFilms.h"

#include <QList>
#include <QString>

class QCheckBox;
class QVBoxLayout;

// The new films of the publisher's film server: the news list and one thumbnail per film
// downloaded into a folder of their own, one entry per film to choose, and the chosen ones
// written into the active base, each in its own transaction.
class majWeb : public Forms::Form
{
    Q_OBJECT
public:
    majWeb();

    // The opener of the registry ("majWeb"): shows the window modally.
    static void Affiche();
    static void Enregistre();

    // The news folder under the temporary folder, and its thumbnails.
    static QString RepNouveautes();
    static QString RepVignettes();

    int NbNouveautes() const { return int(m_liste.films.size()); }
    // Chooses every film (true) or none.
    void CocheTout(bool oui);
    // Writes the chosen films; the number written.
    int ImporteChoisis();

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    void chargeListe();
    void construitEntrees();
    void recompte();
    void Fermer();

    ServeurFilms::ListeNouveautes m_liste;
    QList<QCheckBox *> m_choix;
    bool m_active = false;
};
