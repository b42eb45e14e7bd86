/*
 * Draws a report template over the rows of the scratch tables, or over rows handed in by the
 * caller, and sends it to a preview window or the printer. ImprimeEtat and ImprimeDonnees both go
 * through Imprime, which tries a staged preview first and otherwise has DessineEtat do the job in
 * one pass. The staged preview keeps its state in ApercuEnCours::Etat: the window draws through a
 * relay whose document is swapped as more rows are read. Its calls go in order: ouvre or
 * premieres, suit as rows arrive, complete once, then attend.
 */
#include "Sortie.h"

#include "Apercu.h"
#include "Brouillon.h"
#include "Dialogues.h"
#include "Engine.h"
#include "Etat.h"
#include "Printer.h"
#include "SqliteUtil.h"
#include "Systeme.h"
#include "Videotheque.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QWindow>

namespace Videotheque::impression {

QString CheminModele(const QString &nom)
{
    return Systeme::DossierLib() + QStringLiteral("/reports/") + nom + QStringLiteral(".json");
}

// The template is read first, so a bad one fails before any table is opened. PrepareImprimante
// runs before the document is built, because the document is constructed on that printer. `erreur`
// may be null; the reason is then dropped and the false answer alone tells of the failure.
bool DessineEtat(const QString &nom, Impression::Printer &p, bool apercu, QWidget *parent, QString *erreur,
                 const Impression::Donnees *fournies)
{
    QString raison;
    const auto modele = Impression::LitModele(CheminModele(nom), &raison);
    if (!modele) {
        if (erreur)
            *erreur = raison;
        return false;
    }
    Impression::Donnees donnees;
    if (fournies) {
        donnees = *fournies;
    } else {
        BaseBrouillon brouillon;
        // The film base is passed along just for a template bound to `movie`, and when it is open;
        // otherwise the reader gets null and has the scratch tables alone.
        const bool lie = modele->liaison == QLatin1String("movie") && BaseFilms && BaseFilms->isOpen();
        const QSet<QString> noms = Impression::Emplacements(*modele);
        donnees = LitBrouillon(brouillon.base(), lie ? BaseFilms.get() : nullptr, &noms, true);
    }
    Impression::PrepareImprimante(*modele, p);
    Impression::DocumentEtat document(*modele, donnees, p);
    const bool ok = apercu ? p.apercu(document, parent) : p.imprime(document, parent);
    if (!ok && erreur)
        *erreur = p.erreur();
    return ok;
}

namespace {

bool Imprime(const QString &nom, const Impression::Donnees *donnees, bool apercu, QWidget *parent)
{
    // The staged preview needs widgets, hence the QApplication test, and the scratch tables, hence
    // no rows from the caller. When premieres returns null, control falls through to the single
    // pass below, which opens the scratch tables again for itself. `brouillon` is declared outside
    // the inner test so that it outlives `enCours`, which keeps a pointer to it.
    if (apercu && !donnees && qobject_cast<QApplication *>(QCoreApplication::instance())) {
        // A long list's preview shows its first pages before the whole document is laid out.
        BaseBrouillon brouillon;
        if (const auto enCours = ApercuEnCours::premieres(nom, brouillon.base(), parent)) {
            enCours->complete();
            const bool ok = enCours->attend();
            Systeme::RendMemoireLibre();
            return ok;
        }
    }
    Impression::Printer p;
    QString erreur;
    const bool dessine = DessineEtat(nom, p, apercu, parent, &erreur, donnees);
    // The document and its rows went with the window.
    Systeme::RendMemoireLibre();
    if (!dessine) {
        Dialogues::MsgBox(erreur, Dialogues::vbExclamation, QStringLiteral("Impression"), parent);
        return false;
    }
    if (!apercu && p.versPdf())
        Dialogues::MsgBox(QStringLiteral("Aucune imprimante n'est installée : le document a été enregistré dans le "
                                         "fichier « %1 ».")
                              .arg(p.fichierPdf()),
                          Dialogues::vbInformation, QStringLiteral("Impression"), parent);
    return true;
}

} // namespace

bool ImprimeEtat(const QString &nom, bool apercu, QWidget *parent)
{
    return Imprime(nom, nullptr, apercu, parent);
}

bool ImprimeDonnees(const QString &nom, const Impression::Donnees &donnees, bool apercu, QWidget *parent)
{
    return Imprime(nom, &donnees, apercu, parent);
}

// Everything a staged preview needs between two calls. It lives on the heap behind m_etat, so its
// address stays the same when the owning pointer moves; the window's closing handler relies on
// that.
struct ApercuEnCours::Etat
{
    // The rows so far are read again once, at 512 (pages enough to look at until the whole
    // document comes): every reading lays the rows out again, the cards' with their summaries.
    static constexpr long RelectureMax = 512;

    // The preview's document: the one laid out last, complete once the list is written.
    struct Relais : Impression::Pages
    {
        // Not owned: it points to the document held by `document` below, and lit() redirects it
        // before that one is replaced.
        Impression::DocumentEtat *document = nullptr;
        bool fini = false;
        void miseEnPage() override { document->miseEnPage(); }
        int nombre() const override { return document->nombre(); }
        bool dessine(QPainter &pt, int page) override { return document->dessine(pt, page); }
        bool complet() const override { return fini; }
    };

    QString nom;
    Impression::Modele modele;
    QSet<QString> noms;
    QWidget *parent = nullptr;
    Dao::Database *base = nullptr; // the scratch tables: of the list being written, or filled
    Impression::Printer p;
    Relais relais;
    std::unique_ptr<Impression::Donnees> donnees;
    std::unique_ptr<Impression::DocumentEtat> document;
    // Declared after the relay, the rows and the document, so that it is destroyed before them
    // even when ouvreSur gives up halfway.
    std::unique_ptr<Impression::Apercu> fenetre;
    // Set by the window's finished signal, then tested by suit, complete and attend, since the
    // window can close during any processEvents call.
    bool fermee = false;
    long lues = 0; // the rows of the document shown
    QElapsedTimer reponse;

    // The rows written so far (or all of them, or the first `limite`) laid out; the last
    // document is let go only once the new one is in place.
    void lit(bool complet, long limite = -1)
    {
        const bool lie = modele.liaison == QLatin1String("movie") && BaseFilms && BaseFilms->isOpen();
        auto d = std::make_unique<Impression::Donnees>(LitBrouillon(*base, lie ? BaseFilms.get() : nullptr, &noms, true, limite));
        auto doc = std::make_unique<Impression::DocumentEtat>(modele, *d, p);
        // The partial mark has to come before the layout. On the first reading there is no window
        // yet, so the layout below is skipped and ouvreApercu receives the document as it is.
        if (!complet)
            doc->partiel();
        if (fenetre)
            doc->miseEnPage();
        lues = long(d->nombre());
        // The relay is redirected before the old document is destroyed by the move below, so it
        // never points to a dead one. The old rows go last, after the document that was built over
        // them.
        relais.document = doc.get();
        relais.fini = complet;
        document = std::move(doc);
        donnees = std::move(d);
    }
};

ApercuEnCours::ApercuEnCours(std::unique_ptr<Etat> etat) : m_etat(std::move(etat)) {}

ApercuEnCours::~ApercuEnCours()
{
    // The window goes before the document it shows.
    m_etat->fenetre.reset();
}

std::unique_ptr<ApercuEnCours> ApercuEnCours::ouvre(Brouillon &b, QWidget *parent)
{
    // A limit of -1 leaves the reading unbounded: the rows written so far are taken.
    return ouvreSur(b.base(), b.modelePrevu(), -1, QStringLiteral("Préparation de la liste : %1 lignes...").arg(b.nombre()),
                    parent);
}

std::unique_ptr<ApercuEnCours> ApercuEnCours::premieres(const QString &nom, Dao::Database &brouillon, QWidget *parent)
{
    long lignes = 0;
    try {
        Dao::detail::Stmt n(brouillon.handle(), QStringLiteral("SELECT count(*) FROM jaquette"));
        lignes = n.step() ? long(n.int64(0)) : 0;
    } catch (const cv::Error &) {
        // A count that fails gives null like a short list, so Imprime goes on to the single pass.
        return nullptr;
    }
    // With 512 rows the answer is null and one pass does it all; with 513 the window opens on the
    // first 512 and complete() lays out the whole.
    if (lignes <= Etat::RelectureMax)
        return nullptr;
    return ouvreSur(brouillon, nom, Etat::RelectureMax, QStringLiteral("Mise en page : %1 lignes...").arg(lignes), parent);
}

std::unique_ptr<ApercuEnCours> ApercuEnCours::ouvreSur(Dao::Database &base, const QString &nom, long limite,
                                                       const QString &texte, QWidget *parent)
{
    auto e = std::make_unique<Etat>();
    e->nom = nom;
    auto modele = Impression::LitModele(CheminModele(e->nom));
    if (!modele)
        return nullptr;
    e->modele = *modele;
    e->noms = Impression::Emplacements(e->modele);
    e->parent = parent;
    e->base = &base;
    Impression::PrepareImprimante(e->modele, e->p);
    e->lit(false, limite);
    e->fenetre = e->p.ouvreApercu(e->relais, parent);
    // Nothing has been shown at this point, so giving up here leaves no window flashing on screen.
    if (!e->fenetre || e->relais.nombre() == 0)
        return nullptr;
    Etat *etat = e.get();
    QObject::connect(e->fenetre.get(), &QDialog::finished, e->fenetre.get(), [etat] { etat->fermee = true; });
    e->fenetre->indique(texte);
    e->fenetre->setWindowModality(Qt::ApplicationModal);
    e->fenetre->show();
    // On screen before the list goes on.
    QElapsedTimer attente;
    attente.start();
    QCoreApplication::processEvents();
    // Handles events until the window system has exposed the window, and stops trying once 500 ms
    // have gone by.
    while (e->fenetre->windowHandle() && !e->fenetre->windowHandle()->isExposed() && attente.elapsed() < 500)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    e->fenetre->repaint();
    e->reponse.start();
    // The constructor is private, which rules out std::make_unique here.
    return std::unique_ptr<ApercuEnCours>(new ApercuEnCours(std::move(e)));
}

const QString &ApercuEnCours::modele() const { return m_etat->nom; }

void ApercuEnCours::suit(long lignes)
{
    Etat &e = *m_etat;
    // Tested ahead of the 40 ms throttle, so a closed window stops the list at the next call,
    // however soon it comes.
    if (e.fermee)
        throw Abandon{};
    if (e.reponse.elapsed() < 40)
        return;
    // For example, a preview opened on 64 rows is read again once 512 are written; `lues` is then
    // 512 and no further reading takes place before complete().
    if (e.lues < Etat::RelectureMax && lignes >= 8 * e.lues) {
        e.lit(false);
        e.fenetre->actualise();
    }
    e.fenetre->indique(QStringLiteral("Préparation de la liste : %1 lignes...").arg(lignes));
    QCoreApplication::processEvents();
    e.reponse.restart();
    // The events just handled may have included the closing of the window.
    if (e.fermee)
        throw Abandon{};
}

void ApercuEnCours::complete()
{
    Etat &e = *m_etat;
    if (e.fermee)
        return;
    e.lit(true);
    // The scratch tables are not read after this; what is shown comes from `donnees`.
    e.base = nullptr;
    e.fenetre->actualise();
}

bool ApercuEnCours::attend()
{
    Etat &e = *m_etat;
    // exec() would show a closed dialog again, so it is skipped when the user has already closed
    // the window.
    if (!e.fermee)
        e.fenetre->exec();
    if (e.p.finApercu())
        return true;
    Dialogues::MsgBox(e.p.erreur(), Dialogues::vbExclamation, QStringLiteral("Impression"), e.parent);
    return false;
}

QString NomImprimanteAffiche()
{
    const QString nom = Impression::ImprimanteDuProgramme();
    return nom.isEmpty() ? QStringLiteral("PDF (aucune imprimante)") : nom;
}

QString ChoixImprimante(QWidget *parent)
{
    const QString choisie = Dialogues::ChoisirImprimante(Impression::ImprimanteDuProgramme(), parent);
    // A cancelled dialog, or a name that is not among the installed printers, leaves the program's
    // printer unchanged; the label returned is then the current one.
    if (!choisie.isEmpty() && Impression::Imprimantes().contains(choisie))
        Impression::RegleImprimante(choisie);
    return NomImprimanteAffiche();
}

} // namespace Videotheque::impression
