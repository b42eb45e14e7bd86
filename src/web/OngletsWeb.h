#pragma once

#include "Newmov.h"
#include "SourceFilmWeb.h"

#include <QObject>

#include <memory>

class QListWidget;
class QLineEdit;

// The cover-site tab (3) and the film database tab (4) of the new-film window: one class for
// both, the service behind the SourceFilmWeb interface. Each adds its controls to its page of
// the window, searches, fetches a film into the web film record and shows it, and hands it to
// the import, the poster import, the preview and the poster's menu.
namespace FilmWeb {

struct NomsOnglet; // the controls of one tab

class OngletWeb : public QObject, public Newmov::OngletExterne
{
public:
    OngletWeb(Newmov::Fenetre &fenetre, int onglet);
    ~OngletWeb() override;

    void Choisi() override;

    // The routines other parts of the window call (VideMC / VideTMDB, MC_VideFiche /
    // TMDB_VideFiche, MC_Cherche / TMDB_Cherche, MC_Recup / TMDB_RecupFilm).
    void Vide();
    void VideFiche();
    void Cherche();
    void Recupere(const QString &ligne);
    void Importe();
    void ImporteAffiche();
    void Apercu();
    void TraiteChoixMenu(const QString &legende);
    // The poster's menu: its captions and enabled states, in order.
    QList<QPair<QString, bool>> ElementsMenu() const;
    // MC_Infos and TMDB_Maj.
    void Infos();
    void Rafraichit();

    SourceFilmWeb &source() { return *m_source; }
    qint16 numero() const { return m_source->numero(); }

    // The tab of the window that is loaded, null when there is none.
    static OngletWeb *De(Newmov::Fenetre &fenetre, int onglet);

    // Registers both tabs with the new-film window and the main window's entries
    // "Newmov.MC_Auto" and "Newmov.TMDB_Auto".
    static void Enregistre();
    // Opens the window on the tab for the current film, its bare title searched.
    static void MC_Auto();
    static void TMDB_Auto();

protected:
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    void construit();
    void MenuXp(const QPoint &global);
    void EtatSite(const QString &texte, bool enLigne);
    void AfficheFiche();
    void Boutons(bool film);
    void ChoisiMovieCovers();
    void ChoisiTMDB();
    void TMDB_Maj();
    QWidget *c(const char *nom, int index = -1) const;
    QLineEdit *texte() const;
    QListWidget *liste() const;

    Newmov::Fenetre &m_fenetre;
    int m_onglet;
    const NomsOnglet &m_noms;
    std::unique_ptr<SourceFilmWeb> m_source;
    bool m_listeVerifiee = false;
    bool m_trouve = false;
};

} // namespace FilmWeb
