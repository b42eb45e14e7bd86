// The quick search of the main window: a small panel to type a name or a title, and the
// list of the films found, grouped by name.
#include "ArticlesTitres.h"
#include "Basic.h"
#include "Ctl.h"
#include "Dialogues.h"
#include "Form.h"
#include "Forms.h"
#include "PanneauListesInterne.h"
#include "Videotheque.h"
#include "Widgets.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTreeWidget>

#include <memory>

using namespace Videotheque;

namespace Listes {

namespace {

struct Recherche
{
    const char *ancre; // the record label the panel lines up with
    const char *mot;
    const char *table;
    int image;
};
const Recherche Recherches[] = {{"Lreal_", "réalisateur", "lstreal", 10},
                                {"Label2", "acteur", "listact", 9},
                                {"Label5", "compositeur", "lstcompo", 11},
                                {"lgenre", "titre", "movie", 1}};

const Forms::ControlSpec ControlesQS[] = {
    {Forms::Kind::Label, "labelQS", -1, 120, 420, 4260, 480, "Entrez le nom d'un compositeur (sans le prénom)",
     {"Arial", 9, true}, {.container = "SSPanelQS", .style = Forms::Style::WordWrap | Forms::Style::Transparent}},
    {Forms::Kind::TextBox, "QuickSearch", -1, 120, 1020, 4260, 345, nullptr, {"Arial", 10}, {.container = "SSPanelQS"}},
    {Forms::Kind::PictureButton, "ButtonQS", 0, 120, 1560, 2040, 390, "Rechercher", {"Arial", 9, true},
     {.enabled = false, .container = "SSPanelQS", .tooltip = "Exécute la recherche"}},
    {Forms::Kind::PictureButton, "ButtonQS", 1, 2340, 1560, 2040, 390, "Fermer", {"Arial", 9, true}, {.container = "SSPanelQS"}},
};

// The titles a statement gives from a place, at most a number of them.
QStringList Titres(Dao::Database &db, const QString &sql, const Dao::Params &valeurs, long debut, int max)
{
    QStringList titres;
    auto rs = db.openRecordset(sql + QStringLiteral(" limit %1 offset %2").arg(max).arg(debut), Dao::RecordsetType::Snapshot,
                               valeurs);
    for (; !rs->eof(); rs->moveNext()) {
        const cv::Value v = rs->field(0).value();
        titres << (v.isNull() ? QString() : v.toString());
    }
    return titres;
}

// The films of a title search, a batch at a time, each batch a statement of its own; the first
// batch, read before the tree is touched to tell whether any film answers, is kept for it.
class TitresParLots
{
public:
    TitresParLots(QString sql, Dao::Params valeurs, QStringList premier)
        : m_sql(std::move(sql)), m_valeurs(std::move(valeurs)), m_premier(std::move(premier))
    {
    }
    bool vide() const { return m_premier.isEmpty(); }
    QStringList lot(long debut, int max) const
    {
        if (debut == 0 && max == Arbre::TailleLot)
            return m_premier;
        return BaseFilms ? Titres(*BaseFilms, m_sql, m_valeurs, debut, max) : QStringList();
    }

private:
    QString m_sql;
    Dao::Params m_valeurs;
    QStringList m_premier;
};

// "Total : 2 acteurs sélectionnés pour 'texte'".
QString TotalQS(long n, const char *mot, const QString &texte)
{
    const QString s = n > 1 ? QStringLiteral("s") : QString();
    return QStringLiteral("Total : %1 ").arg(n) + QString::fromUtf8(mot) + s + QStringLiteral(" sélectionné") + s
           + QStringLiteral(" pour '") + texte + QLatin1Char('\'');
}

void AucunResultat()
{
    QApplication::restoreOverrideCursor();
    Dialogues::MsgBox(QStringLiteral("Aucun résultat trouvé !"), Dialogues::vbInformation, QStringLiteral("Recherche rapide"));
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

} // namespace

QStringList FormesNomPrenom(const QString &texte)
{
    const QString t = Basic::Trim(texte);
    const int premier = int(t.indexOf(QLatin1Char(' '))), dernier = int(t.lastIndexOf(QLatin1Char(' ')));
    if (premier < 0)
        return {};
    auto coupe = [&t](int blanc, bool apresDabord) {
        const QString avant = Basic::Trim(t.left(blanc)), apres = Basic::Trim(t.mid(blanc + 1));
        return apresDabord ? apres + QStringLiteral(", ") + avant : avant + QStringLiteral(", ") + apres;
    };
    return {coupe(dernier, true), coupe(premier, true), coupe(dernier, false), coupe(premier, false)};
}

void Panneau::creePanneauQS()
{
    if (!SSPanelQS() || m_fenetre.hasControl("QuickSearch"))
        return;
    Forms::setText(SSPanelQS(), QStringLiteral("Recherche rapide"));
    // The caption heads the panel, which ends below its buttons (centred, it ran between the
    // text box and the buttons).
    if (auto *p = qobject_cast<Forms::Panel3D *>(SSPanelQS()))
        p->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Forms::setHeight(SSPanelQS(), 2160);
    for (const Forms::ControlSpec &c : ControlesQS)
        m_fenetre.addControl(c);
    m_saisieSurveillee = QuickSearch();
    QuickSearch()->installEventFilter(this);
    connect(QuickSearch(), &QLineEdit::textChanged, this, [this](const QString &t) {
        Forms::setEnabled(m_fenetre.control("ButtonQS", 0), !Basic::Trim(t).isEmpty());
    });
    m_fenetre.onClick("ButtonQS", [this](int index) { ButtonQS_Click(index); });
}

QLineEdit *Panneau::QuickSearch() const { return qobject_cast<QLineEdit *>(m_fenetre.control("QuickSearch")); }

bool Panneau::filtreSaisie(QEvent *e)
{
    if (e->type() != QEvent::KeyPress)
        return false;
    auto *k = static_cast<QKeyEvent *>(e);
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
        ButtonQS_Click(0);
        return true;
    }
    // The first letter typed into an empty box is a capital.
    const QString c = k->text();
    if (!c.isEmpty() && c[0].isPrint() && Basic::Trim(QuickSearch()->text()).isEmpty() && c != c.toUpper()) {
        QuickSearch()->insert(c.toUpper());
        return true;
    }
    return false;
}

void Panneau::QSearch(int code)
{
    if (code < 1 || code > 4)
        return;
    const Recherche &r = Recherches[code - 1];
    QWidget *panneau = SSPanelQS();
    Forms::setTop(panneau, Forms::top(m_fenetre.control(r.ancre)));
    Forms::setLeft(panneau, (Forms::toTwips(m_fenetre.width()) - Forms::width(panneau)) / 2);
    Forms::setText(m_fenetre.control("labelQS"), code == 4 ? QStringLiteral("Entrez le titre (ou partie du titre) d'un film")
                                                          : QStringLiteral("Entrez le nom (ou le prénom) d'un ")
                                                                + QString::fromUtf8(r.mot));
    Forms::setTag(m_fenetre.control("labelQS"), QString::number(code));
    panneau->setVisible(true);
    panneau->raise();
    QuickSearch()->setFocus(Qt::OtherFocusReason);
}

void Panneau::ButtonQS_Click(int index)
{
    SSPanelQS()->setVisible(false);
    QWidget *label = m_fenetre.control("labelQS");
    if (index == 0)
        ListQS(int(std::lround(Basic::Val(Forms::tag(label)))));
    Forms::setTag(label, QString());
}

void Panneau::ListQS(int code)
{
    const QString t = Basic::Trim(QuickSearch()->text());
    if (t.isEmpty() || code < 1 || code > 4)
        return;
    QuickSearch()->clear();
    if (arbreAffiche())
        return;
    const Recherche &r = Recherches[code - 1];
    Cadre cadre;
    QString q = t;
    if (code == 4) {
        q = t.toUpper();
        q = OteArticle(q);
    }
    // The typed text is a bound value: it never changes the statement. A double quote stands
    // for an apostrophe, as typed titles write them.
    auto valeur = [](QString s) { return s.replace(QLatin1Char('"'), QLatin1Char('\'')); };
    const QString cherche = valeur(q);
    if (code == 4) {
        // The title or the original title holds the text: both are read in title order from
        // the index that holds them ("titres"), never from the films' rows. Counted on the
        // reader thread.
        const QString tous = QStringLiteral("select titre from movie where instr(1, titre, ?, 1) > 0 or instr(1, titre_vo, ?, 1) > 0");
        const Dao::Params valeurs{cherche, cherche};
        const QString ordre = tous + QStringLiteral(" order by titre");
        auto lots = std::make_shared<TitresParLots>(ordre, valeurs, Titres(*BaseFilms, ordre, valeurs, 0, Arbre::TailleLot));
        if (lots->vide()) {
            AucunResultat();
            return;
        }
        const QString g = Basic::Trim(q);
        Source s;
        s.titres = [lots](long debut, int max) { return lots->lot(debut, max); };
        s.prefixeCle = g;
        m_arbre->setTrie(false);
        m_arbre->vide();
        // One group, its films shown as it scrolls.
        QTreeWidgetItem *groupe = m_arbre->ajoute(nullptr, Genre::Groupe, g, g, r.image);
        QTreeWidgetItem *fin = m_arbre->ajoute(nullptr, Genre::Total, QStringLiteral("total"), QString());
        films(groupe, s);
        m_arbre->compteDiffere(
            groupe, g, [tous, valeurs](Dao::Database &db) { return CompteLignes(db, tous, valeurs); },
            [fin, mot = r.mot, t](long n) { fin->setText(0, TotalQS(n, mot, t)); });
        m_arbre->deplie(groupe);
        montre();
        m_arbre->selectionne(groupe);
        return;
    }
    // Whether any row holds the text: in no order, so the first one met answers.
    const QString existe = QStringLiteral("select nom from %1 where instr(1, nom, ?, 1) > 0").arg(QString::fromLatin1(r.table));
    auto trouve = [&](const QString &v) { return Existe(*BaseFilms, existe, {v}); };
    QString trouvee = cherche;
    bool ok = trouve(cherche);
    if (!ok) {
        // The "Nom, Prénom" forms: the first, the usual typing of a first name then a name, on
        // its own, which ends at the first name met; the others in one pass over the names
        // (which of them occur, the first that does wins).
        QStringList formes = FormesNomPrenom(t);
        if (!formes.isEmpty() && trouve(valeur(formes.first()))) {
            ok = true;
            trouvee = valeur(formes.first());
        }
        if (!ok && !formes.isEmpty()) {
            formes.removeFirst();
            QStringList colonnes;
            Dao::Params valeurs;
            for (int i = 0; i < formes.size(); ++i) {
                colonnes << QStringLiteral("max(instr(1, nom, ?, 1) > 0) as f%1").arg(i);
                valeurs.push_back(valeur(formes.at(i)));
            }
            auto rs = BaseFilms->openRecordset(QStringLiteral("select %1 from %2")
                                                   .arg(colonnes.join(QStringLiteral(", ")), QString::fromLatin1(r.table)),
                                               Dao::RecordsetType::Snapshot, valeurs);
            for (int i = 0; !ok && !rs->eof() && i < formes.size(); ++i) {
                if (rs->value(QStringLiteral("f%1").arg(i)).toDouble() != 0) {
                    ok = true;
                    trouvee = valeur(formes.at(i));
                }
            }
        }
    }
    if (!ok) {
        AucunResultat();
        return;
    }
    m_arbre->setTrie(false);
    m_arbre->vide();
    Arbre *arbre = m_arbre.get();
    const int image = r.image;
    const char *mot = r.mot;
    const Dao::Params valeurs{trouvee};
    // One group per name, with its count; the names read a batch at a time, each group's
    // films when it is opened.
    const QString table = QString::fromLatin1(r.table);
    auto lus = std::make_shared<long>(0);
    m_arbre->differe(nullptr, [=](int max) {
        if (!BaseFilms)
            return false;
        auto rs = BaseFilms->openRecordset(QStringLiteral("select nom, count(*) as n from %1 where instr(1, nom, ?, 1) > 0 "
                                                          "group by nom order by nom limit %2 offset %3")
                                               .arg(table).arg(max).arg(*lus),
                                           Dao::RecordsetType::Snapshot, valeurs);
        int n = 0;
        QTreeWidgetItem *dernier = nullptr;
        for (; !rs->eof(); rs->moveNext(), ++n) {
            const QString nom = Basic::Trim(rs->value(QStringLiteral("nom")).toString());
            QTreeWidgetItem *g = arbre->ajoute(nullptr, Genre::Groupe, nom, nom, image);
            if (!g)
                continue;
            dernier = g;
            Source s(QStringLiteral("select titre from %1 where nom = ? order by titre").arg(table), {rs->value(QStringLiteral("nom"))}, nom);
            Panneau::filmsDe(*arbre, g, s);
            Arbre::setTexte(g, AvecCompte(nom, long(rs->value(QStringLiteral("n")).toDouble())));
        }
        *lus += n;
        if (n == max)
            return true;
        const long groupes = *lus;
        arbre->ajoute(nullptr, Genre::Total, QStringLiteral("total"), TotalQS(groupes, mot, t));
        if (groupes == 1 && dernier)
            arbre->deplie(dernier);
        return false;
    });
    montre();
    if (m_arbre->vue()->topLevelItemCount() > 0)
        m_arbre->selectionne(m_arbre->vue()->topLevelItem(0));
}

} // namespace Listes
