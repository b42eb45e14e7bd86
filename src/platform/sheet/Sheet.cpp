/*
 * Writes a one-sheet xlsx workbook through libxlsxwriter. The constructor opens the workbook and
 * its sheet, the write methods pass through prepare, which checks the position and picks the cell
 * format, and ferme produces the file. Because finished rows leave memory, cells must come in
 * increasing row order: one sent to an earlier row is lost. The sheet pointer doubles as the open
 * flag: while it is null, writes do nothing.
 */
#include "Sheet.h"

#include <QDir>
#include <QFile>
#include <QHash>

#include <xlsxwriter.h>

namespace Sheet {

struct Classeur::Etat
{
    QString chemin;
    QByteArray cheminLocal;
    lxw_workbook *classeur = nullptr;
    lxw_worksheet *feuille = nullptr;
    QHash<QString, lxw_format *> formats;
};

Classeur::Classeur(const QString &chemin, const QString &feuille) : m_etat(std::make_unique<Etat>())
{
    m_etat->chemin = chemin;
    m_etat->cheminLocal = QFile::encodeName(chemin);
    // Each row goes to a temporary file once the next one is begun (cells are written row by
    // row): a sheet of 100,000 films held whole took some 90 MB until it was written.
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    m_etat->classeur = workbook_new_opt(m_etat->cheminLocal.constData(), &options);
    if (m_etat->classeur)
        m_etat->feuille = workbook_add_worksheet(m_etat->classeur, feuille.toUtf8().constData());
}

// Closes a workbook the caller left open, which still writes the file but drops the error text;
// call ferme to learn of a failure.
Classeur::~Classeur()
{
    if (m_etat->classeur)
        ferme();
}

struct Classeur::Ecriture
{
    lxw_row_t ligne;
    lxw_col_t colonne;
    lxw_format *format;
};

// Turns 1-based positions into the library's 0-based ones, so row 1, column 1 becomes 0, 0. Gives
// nothing when there is no sheet or a position is below 1.
std::optional<Classeur::Ecriture> Classeur::prepare(int ligne, int colonne, const Police &police, const char *nombres)
{
    if (!m_etat->feuille || ligne < 1 || colonne < 1)
        return std::nullopt;
    lxw_format *format = nullptr;
    if (!police.face.isEmpty() || police.taille > 0 || police.gras || police.couleur.isValid() || nombres) {
        // Equal looks share one format of the workbook. Bold Arial 10 on a date gives the key
        // "Arial|10|1||dd/mm/yyyy"; any new font attribute must join the key, or different looks
        // would share a format.
        const QString cle = police.face + QLatin1Char('|') + QString::number(police.taille) + QLatin1Char('|')
                            + QString::number(police.gras) + QLatin1Char('|')
                            + (police.couleur.isValid() ? police.couleur.name() : QString()) + QLatin1Char('|')
                            + QLatin1String(nombres ? nombres : "");
        format = m_etat->formats.value(cle);
        if (!format) {
            format = workbook_add_format(m_etat->classeur);
            if (!police.face.isEmpty())
                format_set_font_name(format, police.face.toUtf8().constData());
            if (police.taille > 0)
                format_set_font_size(format, police.taille);
            if (police.gras)
                format_set_bold(format);
            // Drops the alpha byte: 0xFF336699 becomes 0x336699.
            if (police.couleur.isValid())
                format_set_font_color(format, lxw_color_t(police.couleur.rgb() & 0xFFFFFF));
            if (nombres)
                format_set_num_format(format, nombres);
            m_etat->formats.insert(cle, format);
        }
    }
    return Ecriture{lxw_row_t(ligne - 1), lxw_col_t(colonne - 1), format};
}

void Classeur::ecrit(int ligne, int colonne, const QString &texte, const Police &police)
{
    if (texte.isEmpty())
        return;
    if (const auto e = prepare(ligne, colonne, police, nullptr))
        worksheet_write_string(m_etat->feuille, e->ligne, e->colonne, texte.toUtf8().constData(), e->format);
}

void Classeur::ecritNombre(int ligne, int colonne, double nombre, const Police &police)
{
    if (const auto e = prepare(ligne, colonne, police, nullptr))
        worksheet_write_number(m_etat->feuille, e->ligne, e->colonne, nombre, e->format);
}

void Classeur::ecritDate(int ligne, int colonne, const QDateTime &moment, const Police &police)
{
    if (!moment.isValid())
        return;
    const QTime t = moment.time();
    // A moment at exactly midnight shows as a date alone; 00:00:30 already brings in the time,
    // shown as 00:00.
    const bool avecHeure = t.hour() != 0 || t.minute() != 0 || t.second() != 0;
    const auto e = prepare(ligne, colonne, police, avecHeure ? "dd/mm/yyyy hh:mm" : "dd/mm/yyyy");
    if (!e)
        return;
    const QDate d = moment.date();
    lxw_datetime dt{d.year(), d.month(), d.day(), t.hour(), t.minute(), double(t.second())};
    worksheet_write_datetime(m_etat->feuille, e->ligne, e->colonne, &dt, e->format);
}

QString Classeur::ferme()
{
    if (!m_etat->classeur)
        return QStringLiteral("Le classeur '") + QDir::toNativeSeparators(m_etat->chemin) + QStringLiteral("' ne peut pas être créé.");
    const lxw_error e = workbook_close(m_etat->classeur);
    // workbook_close frees the workbook with its sheet and formats, even on error. Clearing both
    // pointers stops a second close and keeps prepare from reaching the stale formats in the
    // cache.
    m_etat->classeur = nullptr;
    m_etat->feuille = nullptr;
    if (e != LXW_NO_ERROR)
        return QStringLiteral("Le classeur '") + QDir::toNativeSeparators(m_etat->chemin) + QStringLiteral("' n'a pas pu être écrit : ")
               + QString::fromUtf8(lxw_strerror(e));
    return {};
}

} // namespace Sheet
