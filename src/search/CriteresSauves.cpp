// The saved set of criteria: the subkey "Recherche" of the program's settings, one value per
// criterion, written whole by each save and put back at each opening for the same base.
#include "FenetreRecherche.h"

#include "Bornes.h"
#include "NewFen.h"
#include "RegistreVideotheque.h"
#include "Videotheque.h"

#include "Ctl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>

namespace Videotheque {

namespace {

// Each row of the table below names one coding, and it drives both directions: the save switches
// on it to turn a control into text, the restore switches on it to turn the text back. A new
// coding needs a branch in both switches.
enum class Codage {
    Case,       // "0" / "1"
    Texte,      // the text, or empty when it is only blanks; set even when empty
    TexteGarde, // the same, put back only when not empty
    Rogne,      // trimmed, set even when empty
    RogneGarde, // trimmed, put back only when not empty
    Entree,     // the chosen entry of a list box
    Codes1,     // one digit per ticked item
    Codes2,     // two digits per ticked item
    Curseur,    // slider position when its label shows a rating
};

// One row ties a stored value to the control it comes from. The coding must suit the control's
// class, because both directions cast the control to the class the coding implies and use the
// result directly.
struct Valeur
{
    // The key in the settings. Changing one makes the value saved under the old key unreadable, so
    // the restore treats it as empty.
    const char *nom;
    const char *controle;
    // Position in a control array, or -1 for a control that stands alone: "recan" 0 and 1 are two
    // boxes under one name.
    int index;
    Codage codage;
    const char *etiquette = nullptr; // the slider's label
};

// In the order the restore reads them: each medium box before what its panel holds.
const std::vector<Valeur> &Valeurs()
{
    // Order matters beyond the media: "BA Allocine" and "BA YouTube" stand before "Avec BA", whose
    // restore unticks both boxes; placed after it, they would be ticked again. The keys are fixed
    // strings and need not describe their control ("Sur DVD" holds FilmsSansAffiche), and "DVD
    // Langue" (List12) and "DVD Langues" (List8) are two separate values.
    static const std::vector<Valeur> v{
        {"Realisateur", "recreal", -1, Codage::Texte},
        {"Realisateur2", "recreal2", -1, Codage::Texte},
        {"Genre", "recgenre1", -1, Codage::Texte},
        {"Genre2", "recgenre2", -1, Codage::Texte},
        {"Compositeur", "reccompo", -1, Codage::Texte},
        {"Compositeur2", "reccompo2", -1, Codage::Texte},
        {"Acteur 1", "recact1", -1, Codage::Texte},
        {"Acteur 2", "recact2", -1, Codage::Texte},
        {"Annee 1", "recan", 0, Codage::Texte},
        {"Annee 2", "recan", 1, Codage::Texte},
        {"Cle Titre", "reccletitre", -1, Codage::Texte},
        {"BA Allocine", "BaAllocine", -1, Codage::Case},
        {"BA YouTube", "BaYoutube", -1, Codage::Case},
        {"Avec Affiche", "FilmsAvecAffiche", -1, Codage::Case},
        {"Avec Photos", "FilmsPhotos", -1, Codage::Case},
        {"Avec BA", "FilmsBa", -1, Codage::Case},
        {"Vu", "FilmsVu", -1, Codage::Case},
        {"Non vu", "FilmsNonVU", -1, Codage::Case},
        {"PG", "ComboPg", -1, Codage::Entree},
        {"Sur DVD", "FilmsSansAffiche", -1, Codage::Case},
        {"En DivX", "FilmsDivX", -1, Codage::Case},
        {"Avec Musique", "FilmsMus", -1, Codage::Case},
        {"K7", "K7", -1, Codage::Case},
        {"CDV", "CDV", -1, Codage::Case},
        {"DVD", "DVD", -1, Codage::Case},
        {"DVDBR", "DVDBR", -1, Codage::Case},
        {"DVDHD", "DVDHD", -1, Codage::Case},
        {"K7 vo", "VoK7", -1, Codage::Case},
        {"VN", "VN", -1, Codage::Case},
        {"VL", "VL", -1, Codage::Case},
        {"CDV vo", "VoCDV", -1, Codage::Case},
        {"DVD Zone", "DvdZone", -1, Codage::Entree},
        {"DVD Bonus", "DVDBonus", -1, Codage::TexteGarde},
        {"DVD NoteTechnique", "Slider1", -1, Codage::Curseur, "Label15"},
        {"DVDBR 3D", "DVDBR3D", -1, Codage::Case},
        {"DVDBR 4K", "DVDBR4K", -1, Codage::Case},
        {"DVDBR Pal", "DVDBRPal", -1, Codage::Case},
        {"DVDBR Ntsc", "DVDBRNtsc", -1, Codage::Case},
        {"DVDBR Zone", "DvdZoneBR", -1, Codage::Entree},
        {"DVDBR Bonus", "DVDBonusBR", -1, Codage::TexteGarde},
        {"DVDBR NoteTechnique", "Slider2", -1, Codage::Curseur, "Label16"},
        {"DVDHD Pal", "DVDHDPal", -1, Codage::Case},
        {"DVDHD Ntsc", "DVDHDNtsc", -1, Codage::Case},
        {"DVDHD Zone", "DvdZoneHD", -1, Codage::Entree},
        {"DVDHD Bonus", "DVDBonusHD", -1, Codage::TexteGarde},
        {"DVDHD NoteTechnique", "Slider3", -1, Codage::Curseur, "Label17"},
        {"DivX Bonus", "divXComment", -1, Codage::TexteGarde},
        {"DivX Multititre", "divXtitre", -1, Codage::TexteGarde},
        {"DivX HD", "FilmsDivXHD", -1, Codage::Case},
        {"DivX HDLight", "DivXHDLight", -1, Codage::Case},
        {"DivX 4K", "DivX4K", -1, Codage::Case},
        {"DivX 4KLight", "DivX4KLight", -1, Codage::Case},
        {"Wav", "Wav", -1, Codage::Case},
        {"Midi", "Midi", -1, Codage::Case},
        {"MP3", "MP3", -1, Codage::Case},
        {"WMA", "WMA", -1, Codage::Case},
        {"Muet", "CheckMuet", -1, Codage::Case},
        {"CoulNb", "recnb", -1, Codage::Entree},
        {"Titre CD Audio", "Combomus", -1, Codage::Entree},
        {"Titre CD Rom", "Combocd", -1, Codage::Entree},
        {"Cle Resume", "CleResume", -1, Codage::Texte},
        {"Cle Titre Vo", "CleTitreVo", -1, Codage::Texte},
        {"Cle Roman", "CleRoman", -1, Codage::Texte},
        {"Cle infos", "CleInfos", -1, Codage::Texte},
        {"K7 Format", "List1", -1, Codage::Codes1},
        {"K7 Source", "List2", -1, Codage::Codes1},
        {"K7 System", "List3", -1, Codage::Codes1},
        {"K7 Son", "List4", -1, Codage::Codes1},
        {"DVD Son", "List5", -1, Codage::Codes2},
        {"DVD Format", "List6", -1, Codage::Codes2},
        {"DVD Systeme", "List7", -1, Codage::Codes2},
        {"DVD Langues", "List8", -1, Codage::Codes2},
        {"DVD SousTitres", "List9", -1, Codage::Codes2},
        {"DVD TypeDVD", "List24", -1, Codage::Codes2},
        {"DVDBR Son", "List13", -1, Codage::Codes2},
        {"DVDBR Format", "List14", -1, Codage::Codes2},
        {"DVDBR Resolution", "List15", -1, Codage::Codes2},
        {"DVDBR Langues", "List16", -1, Codage::Codes2},
        {"DVDBR SousTitres", "List17", -1, Codage::Codes2},
        {"DVDHD Son", "List18", -1, Codage::Codes2},
        {"DVDHD Format", "List19", -1, Codage::Codes2},
        {"DVDHD Resolution", "List20", -1, Codage::Codes2},
        {"DVDHD Langues", "List21", -1, Codage::Codes2},
        {"DVDHD SousTitres", "List22", -1, Codage::Codes2},
        {"CDV Son", "List10", -1, Codage::Codes2},
        {"CDV Systeme", "List11", -1, Codage::Codes2},
        {"DVD Langue", "List12", -1, Codage::Codes2},
        {"DivX Format", "List25", -1, Codage::Codes2},
        {"DivX Langue", "List26", -1, Codage::Codes2},
        {"DivX Ext", "List23", -1, Codage::Codes2},
    };
    return v;
}

// The number ranges, in the order of the media, with the bound each falls back on.
struct PlageSauvee
{
    // Start of the two keys: "K7" gives "K7 Num 0" for the low bound and "K7 Num 1" for the high
    // one.
    const char *prefixe;
    // Name of the control array holding the two boxes, 0 the low bound and 1 the high one.
    const char *boites;
    // Passed to BornesRecherche when no low bound was saved for this medium.
    short borne;
};
constexpr PlageSauvee Plages[] = {
    {"K7", "NumK7", 9}, {"DVD", "NumDVD", 3}, {"DVDBR", "NUMDVDBR", 5}, {"DVDHD", "NUMDVDHD", 7}, {"CDV", "NumCDV", 11}};

// Only a text made wholly of blanks is emptied; any other keeps its outer blanks, so " ab " stays
// " ab ". A list entry is found again by its exact text, which trimming could break.
QString sansBlancs(const QString &t) { return t.trimmed().isEmpty() ? QString() : t; }

// A whole number from 0 to `max`, or nothing (a stored value that does not fit is ignored).
std::optional<int> entier(const QString &t, int max)
{
    bool ok = false;
    const int n = t.trimmed().toInt(&ok);
    // Callers restoring a list pass its count less one, so an empty list gives a `max` of -1 and
    // refuses every number. An empty text already fails the conversion.
    if (!ok || n < 0 || n > max)
        return std::nullopt;
    return n;
}

} // namespace

// Walks the table, then writes by hand what does not fit it: sort order, rating, dates, number
// ranges and countries. The restore reads the same keys, so a key or format changed here must
// change there too.
void frmrecherche::SauveInfosRecherche()
{
    using namespace RegistreVideotheque;
    // The subkey may have been deleted since the start ("Nouvelle Recherche").
    CleRecherche = CleProduit.create(QStringLiteral("Recherche"));
    auto ecrit = [](const QString &nom, const QString &valeur) { EcritValeur(CleRecherche, nom, valeur); };
    // The restore compares this name with the base then open and takes up nothing when they
    // differ.
    ecrit(QStringLiteral("DataName"), NomBase);
    for (const Valeur &v : Valeurs()) {
        const QString nom = QString::fromUtf8(v.nom);
        QObject *c = control(QString::fromLatin1(v.controle), v.index);
        QString valeur;
        switch (v.codage) {
        case Codage::Case:
            valeur = qobject_cast<QCheckBox *>(c)->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
            break;
        case Codage::Texte:
        case Codage::TexteGarde:
            valeur = sansBlancs(Forms::text(c));
            break;
        case Codage::Rogne:
        case Codage::RogneGarde:
            valeur = Forms::text(c).trimmed();
            break;
        case Codage::Entree:
            // The entry's text is stored rather than its position, so the choice survives a list
            // whose entries have moved.
            valeur = sansBlancs(qobject_cast<QComboBox *>(c)->currentText());
            break;
        case Codage::Codes1: {
            // The tape lists hold fewer than ten items: one digit each.
            const QString deux = Analyse(qobject_cast<QListWidget *>(c));
            // Takes the two-digit codes in pairs and keeps each as a number: "000307" becomes
            // "037". A position of 10 would be written "10" and read back as items 1 and 0, which
            // is why longer lists use Codes2.
            for (qsizetype p = 0; p + 1 < deux.size(); p += 2)
                valeur += QString::number(deux.mid(p, 2).toInt());
            break;
        }
        case Codage::Codes2:
            valeur = Analyse(qobject_cast<QListWidget *>(c));
            break;
        case Codage::Curseur:
            // A slider has a position even when no rating was chosen, so its label decides. With a
            // blank label the value stays empty and the restore leaves the slider alone.
            if (!Forms::text(control(QString::fromLatin1(v.etiquette))).trimmed().isEmpty())
                valeur = QString::number(qobject_cast<QSlider *>(c)->value());
            break;
        }
        // Written even when empty, so that nothing from an earlier save shows through.
        ecrit(nom, valeur);
    }
    // Stored as the enumeration's number: 1 by title, 2 by rising year, 3 by falling year.
    // Renumbering Tri would change the meaning of sets already saved.
    ecrit(QStringLiteral("Tri"), QString::number(int(m_tri)));
    ecrit(QStringLiteral("Note"), Forms::text(control(u"Label14")).trimmed());
    // Stores the index of the chosen button of the Option2 pair, which the restore uses to pick
    // the button to check.
    ecrit(QStringLiteral("Fiche_CM"), ctl<QRadioButton>(u"Option2", 0)->isChecked() ? QStringLiteral("0")
                                                                                     : QStringLiteral("1"));
    ecrit(QStringLiteral("Fiche_Du"), Forms::text(control(u"Text1", 0)).trimmed());
    ecrit(QStringLiteral("Fiche_Au"), Forms::text(control(u"Text1", 1)).trimmed());
    for (const PlageSauvee &p : Plages) {
        for (int i : {0, 1})
            ecrit(QStringLiteral("%1 Num %2").arg(QLatin1String(p.prefixe)).arg(i),
                  sansBlancs(Forms::text(control(QString::fromLatin1(p.boites), i))));
    }
    // A country is held in two parts on one label, its name as the text and its code as the tag.
    // Both are saved, since the restore needs the two together.
    for (int i = 1; i <= 3; ++i) {
        ecrit(QStringLiteral("Pays Nom %1").arg(i), Forms::text(control(u"lblPays", i)).trimmed());
        ecrit(QStringLiteral("Pays Abv %1").arg(i), Forms::tag(control(u"lblPays", i)).trimmed());
    }
    // Boxes 0 and 1 of the same array are the record's dates, saved above as "Fiche_Du" and
    // "Fiche_Au"; the rest keep their index in the key, "Date2" to "Date13".
    for (int i = 2; i <= 13; ++i)
        ecrit(QStringLiteral("Date%1").arg(i), Forms::text(control(u"Text1", i)).trimmed());
}

// Puts the values back through the controls in the table's order, then those kept outside it. A
// value that is missing or out of range is mostly passed over, leaving its control as it stood, so
// one bad value does not stop the others.
void frmrecherche::RecupInfosRecherche()
{
    using namespace RegistreVideotheque;
    // Runs before the set is checked, so it takes effect even when the set is then refused. The
    // code below ticks list items but never unticks them, and therefore relies on starting from a
    // cleared window.
    VideFiche();
    auto lit = [](const QString &nom) { return LitValeur(CleRecherche, nom); };
    const QString coulNb = lit(QStringLiteral("CoulNb"));
    // A set saved for another base is refused, its names and numbers belonging to that base. An
    // empty "CoulNb" is taken to mean that there is no set to restore.
    if (lit(QStringLiteral("DataName")) != NomBase || coulNb.isEmpty())
        return;
    regardRestaure(true);

    auto choisitEntree = [](QComboBox *c, const QString &t) {
        // An entry no longer in the list gives -1, and the current choice is kept.
        const int i = c->findText(t);
        if (i >= 0)
            c->setCurrentIndex(i);
    };
    for (const Valeur &v : Valeurs()) {
        const QString valeur = lit(QString::fromUtf8(v.nom));
        QObject *c = control(QString::fromLatin1(v.controle), v.index);
        // These codings write an empty text over whatever the control holds; for the others, empty
        // means nothing to restore.
        const bool toujours = v.codage == Codage::Texte || v.codage == Codage::Rogne;
        if (valeur.isEmpty() && !toujours)
            continue;
        switch (v.codage) {
        case Codage::Case:
            // Only "0" and "1" are accepted; "0" actively unticks the box, anything else leaves it
            // as it is.
            if (auto n = entier(valeur, 1))
                qobject_cast<QCheckBox *>(c)->setChecked(*n == 1);
            break;
        case Codage::Texte:
        case Codage::TexteGarde:
        case Codage::Rogne:
        case Codage::RogneGarde:
            Forms::setText(c, valeur);
            break;
        case Codage::Entree:
            choisitEntree(qobject_cast<QComboBox *>(c), valeur);
            break;
        case Codage::Codes1: {
            auto *l = qobject_cast<QListWidget *>(c);
            // Each digit is checked against the list by itself: with five items, "037" ticks items
            // 0 and 3 and drops the 7.
            for (QChar ch : valeur) {
                if (auto n = entier(QString(ch), l->count() - 1))
                    l->item(*n)->setCheckState(Qt::Checked);
            }
            break;
        }
        case Codage::Codes2: {
            auto *l = qobject_cast<QListWidget *>(c);
            // A single-selection list has a current row instead of ticks, so only the first code
            // counts: "05" selects row 5.
            if (l->selectionMode() == QAbstractItemView::SingleSelection) {
                if (auto n = entier(valeur.left(2), l->count() - 1))
                    l->setCurrentRow(*n);
            } else {
                CocheListe(l, valeur);
            }
            break;
        }
        case Codage::Curseur:
            if (auto n = entier(valeur, 10)) {
                auto *s = qobject_cast<QSlider *>(c);
                s->setValue(*n);
                // The label is filled in along with the slider, "7" giving "7/10". Left blank, it
                // would make the next save drop the rating.
                Forms::setText(control(QString::fromLatin1(v.etiquette)), QStringLiteral("%1/10").arg(*n));
            }
            break;
        }
        // "Avec BA" ticked unticks the three sources, whatever they held.
        if (QLatin1String(v.nom) == QLatin1String("Avec BA") && valeur == QLatin1String("1"))
            for (const char *n : {"BaAllocine", "BaYoutube", "BaLocale"})
                ctl<QCheckBox>(QString::fromLatin1(n))->setChecked(false);
    }
    // An empty value counts as sorting by title, while an unknown one leaves the current order
    // unchanged.
    const QString tri = lit(QStringLiteral("Tri"));
    if (tri.isEmpty() || tri == QLatin1String("1"))
        m_tri = Recherche::Tri::Titre;
    else if (tri == QLatin1String("2"))
        m_tri = Recherche::Tri::AnneeAsc;
    else if (tri == QLatin1String("3"))
        m_tri = Recherche::Tri::AnneeDesc;
    const QString note = lit(QStringLiteral("Note"));
    // The rating lives in three controls that must agree: the spin box, the figure that the save
    // reads back, and the wording. The limit of 5 also keeps the index into LibellesEtoiles within
    // its six ratings, 0 to 5.
    if (auto n = entier(note, 5)) {
        ctl<QSpinBox>(u"UpDown1")->setValue(*n);
        Forms::setText(control(u"Label14"), QString::number(*n));
        Forms::setText(control(u"LblNotes"), LibellesEtoiles[size_t(*n)]);
    }
    const QString genreDate = lit(QStringLiteral("Fiche_CM"));
    // With no stored value neither button is touched; any value other than "0" selects the second
    // one.
    if (!genreDate.isEmpty())
        ctl<QRadioButton>(u"Option2", genreDate == QLatin1String("0") ? 0 : 1)->setChecked(true);
    for (const auto &[nom, index] : {std::pair{"Fiche_Du", 0}, std::pair{"Fiche_Au", 1}}) {
        const QString t = lit(QString::fromLatin1(nom));
        if (!t.isEmpty())
            Forms::setText(control(u"Text1", index), t);
    }
    for (const PlageSauvee &p : Plages) {
        const QString bas = lit(QStringLiteral("%1 Num 0").arg(QLatin1String(p.prefixe)));
        // The low bound decides for the pair. When it is present the high box is set too, even to
        // empty; when it is missing, a saved high bound is ignored and the medium falls back on
        // BornesRecherche, provided a base is open.
        if (!bas.isEmpty()) {
            Forms::setText(control(QString::fromLatin1(p.boites), 0), bas);
            Forms::setText(control(QString::fromLatin1(p.boites), 1),
                           lit(QStringLiteral("%1 Num 1").arg(QLatin1String(p.prefixe))));
        } else if (BaseFilms) {
            BornesRecherche(*this, p.borne);
        }
    }
    // A country comes back only when both its name and its code were saved. The slot number is not
    // handed on, so a set with slots 1 and 3 filled simply makes two calls in that order.
    for (int i = 1; i <= 3; ++i) {
        const QString nom = lit(QStringLiteral("Pays Nom %1").arg(i));
        const QString code = lit(QStringLiteral("Pays Abv %1").arg(i));
        if (!nom.trimmed().isEmpty() && !code.trimmed().isEmpty())
            AffichePays(nom, code);
    }
    // Unlike the record's two dates, these are written even when empty, so a box holding text at
    // this point is blanked when nothing was saved for it.
    for (int i = 2; i <= 13; ++i)
        Forms::setText(control(u"Text1", i), lit(QStringLiteral("Date%1").arg(i)));
}

} // namespace Videotheque
