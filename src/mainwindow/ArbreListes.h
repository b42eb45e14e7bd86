#pragma once

#include <QHash>
#include <QIcon>
#include <QObject>
#include <QString>

#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <vector>

class QTreeWidget;
class QTreeWidgetItem;

namespace Dao {
class Database;
}

// The tree of the main window's list panel (`TV2`): nodes with a unique key, a text and a
// picture of `ImageList1`, root nodes kept in text order while the tree is sorted, and the
// rows of a large list read a batch at a time, when their parent is opened or scrolled into
// view, so that a list of 90,000 films shows as fast as one of ten.
namespace Listes {

// The 53 node pictures, drawn by the program itself; 0 or a number outside 1..53 gives none.
inline constexpr int NbImagesFixes = 53;
QIcon ImageNumero(int numero);

// Kinds of nodes. The kind, not the text, tells the click what a node stands for, so that a
// title that reads like a support ("DVD N°3 (LE)") or a count still opens its film.
enum class Genre {
    Groupe,             // root group: "text (count)"
    Film,               // "'" + title + "'", maybe with a "{...}" suffix
    FilmNumerote,       // "'" + place in two digits + " : " + title + "'"
    SupportMultiTitres, // "'DVD N°12'" + " (count)": stands for its first numbered film
    LigneDatee,         // "{Lundi 5} =>'TITLE' - {DVD n°12}"
    Ligne,              // a line under a film node: stands for its film
    Total,              // "Total : ..."
};

// The node texts of each kind.
QString TexteFilm(const QString &titre);
QString TexteFilmNumerote(int place, const QString &titre);
QString TexteSupportMultiTitres(const QString &prefixe, const QString &numero);
QString TexteLigneDatee(const QString &jour, const QString &titre, const QString &libelle);

// What a click on a node gives: the stored title it stands for, or nothing.
struct Decodage
{
    enum Genre { Rien, Total, Titre };
    Genre genre = Rien;
    QString titre; // trimmed, when genre is Titre
};

// The text and family of a node, as the click reads them.
struct NoeudLu
{
    Genre genre = Genre::Film;
    QString texte;
    bool aDesEnfants = false;
    bool aUnParent = false;
    QString texteParent;        // when it has one
    QString textePremierEnfant; // when it has children
};
Decodage DecodeNoeud(const NoeudLu &noeud);

class Arbre : public QObject
{
    Q_OBJECT
public:
    explicit Arbre(QTreeWidget *vue, QObject *parent = nullptr);
    ~Arbre() override;

    QTreeWidget *vue() const { return m_vue; }

    // Nodes.Clear: every node and every pending batch go.
    void vide();
    // Sorted: root nodes stand in the order of their texts (letter case ignored) while set;
    // children keep the order in which they were added.
    void setTrie(bool trie) { m_trie = trie; }
    bool trie() const { return m_trie; }

    // Adds a node under `parent` (null: the root). A key already in the tree refuses the node
    // and gives null; an empty key is no key. `image` is a picture number, `imageCle` a
    // picture added at run time.
    QTreeWidgetItem *ajoute(QTreeWidgetItem *parent, Genre genre, const QString &cle, const QString &texte,
                            int image = 0);
    QTreeWidgetItem *ajouteCle(QTreeWidgetItem *parent, Genre genre, const QString &cle, const QString &texte,
                               const QString &imageCle);
    QTreeWidgetItem *noeud(const QString &cle) const { return m_cles.value(cle); }
    static QString cle(const QTreeWidgetItem *n);
    static int image(const QTreeWidgetItem *n); // 0 for none or a keyed picture
    static QString imageCle(const QTreeWidgetItem *n);
    static Genre genre(const QTreeWidgetItem *n);
    static NoeudLu lit(const QTreeWidgetItem *n);
    static void setTexte(QTreeWidgetItem *n, const QString &texte);
    int nombre() const; // nodes added so far
    void deplie(QTreeWidgetItem *n, bool ouvert = true);
    void selectionne(QTreeWidgetItem *n);

    // Pictures added at run time after the fixed ones (flags of countries), by key.
    int nbImages() const { return NbImagesFixes + int(m_imagesAjoutees.size()); }
    void ajouteImage(const QString &cle, const QIcon &icone);
    void retireDerniereImage();

    // Children of `parent` (null: root nodes) read later: the batch adds at most `max` nodes
    // and answers whether rows remain. Nothing is read before the parent is opened (the root
    // is always open) and scrolled near the view.
    using Lot = std::function<bool(int max)>;
    void differe(QTreeWidgetItem *parent, Lot lot);
    bool enAttente(QTreeWidgetItem *parent) const;
    // The count of a group: `texte` + " (" + count + ")" once it is read (a null `texte`
    // leaves the node to `ecrit`, which gets the count on the window's thread). The counts of
    // a list are read together just after the tree is on screen, on a reader thread (a second
    // read-only connection of the base, in one read transaction), so the tree answers while
    // they come. A write of the base meanwhile has them read again before they are shown.
    using Comptage = std::function<long(Dao::Database &)>;
    void compteDiffere(QTreeWidgetItem *n, const QString &texte, Comptage compte,
                       std::function<void(long)> ecrit = {});
    // Reads every count not shown yet at once, on the window's connection.
    void ecritComptes();
    // Counts not shown yet, waiting or being read.
    int comptesEnAttente() const { return int(m_comptes.size() + m_enLecture.size()); }
    // Reads every pending batch and count (tests, printing).
    void chargeTout();
    // Reads the batches that the view needs to fill its height.
    void complete();
    // Reads every batch of the nodes shown (the root, open groups), so that End (or Ctrl+End)
    // reaches the last one, not the last read.
    void litJusquAuBout();

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override;

public:
    static constexpr int TailleLot = 120;

private:
    QTreeWidgetItem *place(QTreeWidgetItem *parent, Genre genre, const QString &cle, const QString &texte);
    bool litLot(QTreeWidgetItem *parent);
    bool visible(QTreeWidgetItem *n) const;
    struct Compte
    {
        QTreeWidgetItem *n;
        QString texte;
        Comptage compte;
        std::function<void(long)> ecrit;
    };
    struct Lecture; // what the window's thread and a reader thread share
    void lanceComptes();
    void recoitComptes(quint64 lot, const std::vector<std::optional<long>> &valeurs);
    static void ecrit(const Compte &c, std::optional<long> valeur);
    void abandonneLecture();

    QTreeWidget *m_vue;
    bool m_trie = false;
    QHash<QString, QTreeWidgetItem *> m_cles;
    std::vector<std::pair<QTreeWidgetItem *, Lot>> m_lots; // null parent: the root
    std::vector<std::pair<QString, QIcon>> m_imagesAjoutees;
    std::vector<Compte> m_comptes;   // waiting for the next reading
    std::vector<Compte> m_enLecture; // being read on the reader thread
    bool m_lancement = false;        // a reading is asked for the next turn of the event loop
    quint64 m_lot = 0;               // the reading whose answer is awaited
    quint64 m_generation = 0;        // the base's writes when it began
    const Dao::Database *m_base = nullptr;
    std::shared_ptr<Lecture> m_partage;
    std::future<void> m_fil;
    std::vector<std::future<void>> m_abandonnes; // readings stopped, ending their statement
    int m_nombre = 0;
    bool m_lecture = false;
};

} // namespace Listes
