#pragma once

#include "ArbreListes.h"
#include "Engine.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QTreeWidget;
class QTreeWidgetItem;
class QLineEdit;

namespace Forms {
class Form;
}

namespace Listes {

class Lecteurs;

// The main window's list panel `SSTV2` with its tree `TV2`, and the quick-search panel
// `SSPanelQS`: every list of the main window, each built on demand into the tree, and the
// click on a node that shows its film.
//
// A list never moves the main window's film table (Videotheque::RsFilms): it reads the films
// through cursors of its own, and gives RsFilms back its index and bookmark all the same.
// Large groups are read a batch at a time as they are opened or scrolled into view; their
// counts come from count queries.
class Panneau : public QObject
{
    Q_OBJECT
public:
    // `fenetre` is the main window: its controls SSTV2, TV2, SSPanelQS and the record labels
    // the quick search aligns with. `afficheFiche` shows the current film of RsFilms.
    Panneau(Forms::Form &fenetre, std::function<void()> afficheFiche);
    ~Panneau() override;

    Arbre &arbre() { return *m_arbre; }
    QTreeWidget *TV2() const;
    QWidget *SSTV2() const;
    QWidget *SSPanelQS() const;
    bool arbreAffiche() const; // the panel is on screen

    // The lists, by the names the callers know them.
    void ListParEtoiles();
    void ListParK7(int code);
    void ListeSupportTries(int code);
    void ListeMultititres(int code);
    void ListeSupports();
    void ListParDatesSupports();
    void ListeDivx();
    void ListeDVDDivx();
    void ListeDivxHD(int code);
    void ListParChamps(int code, const QString &valeur);
    void ListParActeur(); // kind in Videotheque::TypeListe
    void ListParTitre();
    void ListeParCD(int code);
    void ListeAffiches(int code);
    void ListParExtMus();
    void ListeParEmprunteur();
    void ListeDesFilmsLies();
    void ListBAParType();

    // Quick search.
    void QSearch(int code);
    void ButtonQS_Click(int index);
    void ListQS(int code);
    QLineEdit *QuickSearch() const;

    // Events of the tree.
    void TV2_NodeClick(QTreeWidgetItem *noeud);
    void TV2_LostFocus();

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

public:
    struct Source;

private:
    void montre();
    bool finVide(const QString &titre = QStringLiteral("Sélection des films"));
    QTreeWidgetItem *groupe(const QString &texte, int image, QTreeWidgetItem *parent = nullptr);
    // A group of films read from `sql`, `compte` films in all, a batch at a time.
    void films(QTreeWidgetItem *groupe, const Source &source);
    static void filmsDe(Arbre &a, QTreeWidgetItem *groupe, const Source &source);
    // `sqlExiste`, when given, tells an empty list (the same films, from rows that are few).
    void unGroupe(const QString &texte, int image, const Source &s, const QString &sqlCompte, const QString &sqlExiste = {});
    void creePanneauQS();
    void creeLegende();
    bool filtreSaisie(QEvent *e);

    Forms::Form &m_fenetre;
    std::function<void()> m_afficheFiche;
    std::unique_ptr<Arbre> m_arbre;
    // Known by address, not looked up by name: the filter still runs while the window's
    // controls are being destroyed.
    QObject *m_vueSurveillee = nullptr;
    QObject *m_saisieSurveillee = nullptr;
};

// The count of a query's rows (a SELECT or a stored query's name), through the engine.
long CompteLignes(Dao::Database &db, const QString &sql, const Dao::Params &params = {});

// Whether a query gives at least one row.
bool Existe(Dao::Database &db, const QString &sql, const Dao::Params &params = {});

// The "Nom, Prénom" rewritings of a typed name with blanks, in the order they are tried.
QStringList FormesNomPrenom(const QString &texte);

// Seconds since 01/01/1970 on the local clock, read from a stored text by its value; 0 for
// a text that holds no number.
qint64 SecondesStockees(const QString &texte);

} // namespace Listes
