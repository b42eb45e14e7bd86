/*
 * Has unzip print two XML members of a workbook and parses each with a stream reader. The shared
 * strings come first, because a text cell of the sheet may hold only an index into them. The sheet
 * is then walked once, each cell being filled from its attributes and inner elements and stored
 * when its end tag comes.
 */
#include "CellulesXlsx.h"

#include <QProcess>
#include <QStringList>
#include <QXmlStreamReader>

namespace cvtest {

namespace {

QByteArray extrait(const QString &chemin, const QString &membre)
{
    QProcess p;
    p.start(QStringLiteral("unzip"), {QStringLiteral("-p"), chemin, membre});
    // False when unzip could not be started as well as when it runs past 30 seconds; the caller
    // then parses empty bytes and finds no element.
    if (!p.waitForFinished(30000))
        return {};
    return p.readAllStandardOutput();
}

} // namespace

QHash<QString, CelluleXlsx> CellulesXlsx(const QString &chemin)
{
    QStringList partages;
    {
        QXmlStreamReader r(extrait(chemin, QStringLiteral("xl/sharedStrings.xml")));
        QString courant;
        bool dansSi = false;
        while (!r.atEnd()) {
            r.readNext();
            if (r.isStartElement() && r.name() == QLatin1String("si")) {
                dansSi = true;
                courant.clear();
            } else if (r.isStartElement() && r.name() == QLatin1String("t") && dansSi) {
                // One string may be split over several t elements. They are joined until the si
                // ends, so each si gives one entry and the indexes stay aligned.
                courant += r.readElementText();
            } else if (r.isEndElement() && r.name() == QLatin1String("si")) {
                partages << courant;
                dansSi = false;
            }
        }
    }
    QHash<QString, CelluleXlsx> cellules;
    QXmlStreamReader r(extrait(chemin, QStringLiteral("xl/worksheets/sheet1.xml")));
    QString ref;
    CelluleXlsx c;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement() && r.name() == QLatin1String("c")) {
            ref = r.attributes().value(QStringLiteral("r")).toString();
            // Cleared for each cell, or one without a value would keep that of the cell before.
            c = {};
            const auto type = r.attributes().value(QStringLiteral("t"));
            c.texte = type == QLatin1String("s") || type == QLatin1String("inlineStr");
            c.style = r.attributes().value(QStringLiteral("s")).toInt();
        } else if (r.isStartElement() && r.name() == QLatin1String("v")) {
            const QString v = r.readElementText();
            // For a shared string v is a position from 0: "2" gives the third entry, and a
            // position past the end gives an empty text.
            c.valeur = c.texte ? partages.value(v.toInt()) : v;
        } else if (r.isStartElement() && r.name() == QLatin1String("t") && c.texte) {
            // A text kept in its cell (<is><t>...</t></is>).
            c.valeur += r.readElementText();
        } else if (r.isEndElement() && r.name() == QLatin1String("c")) {
            cellules.insert(ref, c);
        }
    }
    return cellules;
}

QString RefXlsx(int colonne, int ligne)
{
    QString lettres;
    // The letters have no zero, hence the n - 1 at each step. Column 32: 31 % 26 = 5 gives F, then
    // n = 31 / 26 = 1 gives A, so "AF". Column 26 gives Z and stops, as 25 / 26 is 0.
    for (int n = colonne; n > 0; n = (n - 1) / 26)
        lettres.prepend(QChar(u'A' + (n - 1) % 26));
    return lettres + QString::number(ligne);
}

} // namespace cvtest
