/*
 * Holds two fixed film lists and writes such a list into an open database. Each list is a static
 * table, built on its first call and handed out by reference. AjouteFilms walks a list once: for
 * each film it stores a movie row and its link rows, and counts films per director, genre and year
 * in maps. Those counts are final only after the loop, so the name rows come last, and the whole
 * run sits between beginTrans and commitTrans.
 */
#include "Films.h"

#include "Basic.h"
#include "Engine.h"

#include <QMap>

namespace BasesDepart {

namespace {

const QString Fra = QStringLiteral("FRA");
const QString Usa = QStringLiteral("USA");
const QString Ita = QStringLiteral("ITA");

// The bytes of the literal are read as UTF-8, so the two bytes of "é" become one character.
QString Texte(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// Each name table counts its films; one statement per name once every film is in.
void AjouteNoms(Dao::Database &db, const QString &table, const QString &libelle, const QString &compteur,
                const QMap<QString, int> &noms)
{
    // QMap holds a name once and iterates in key order, so the rows go in sorted by name, not in
    // film order. Table and column names are pasted into the SQL because a placeholder can only
    // stand for a value.
    for (auto it = noms.cbegin(); it != noms.cend(); ++it)
        db.execute(QStringLiteral("INSERT INTO %1 (%2, %3) VALUES (?, ?)").arg(table, libelle, compteur),
                   {it.key(), it.value()}, Dao::FailOnError);
}

// Writes a row for every name, including those beyond the columns of the movie row; an empty list
// writes nothing. The title is what ties a link to its film.
void AjouteLiens(Dao::Database &db, const QString &table, const QString &titre, const QStringList &noms)
{
    for (const QString &nom : noms)
        db.execute(QStringLiteral("INSERT INTO %1 (titre, nom) VALUES (?, ?)").arg(table), {titre, nom},
                   Dao::FailOnError);
}

// Gives an empty string past the end of the list. "Le Salaire de la peur" has FRA and ITA, so pays
// and pays2 are filled and pays3 stays empty.
QString Element(const QStringList &liste, int i)
{
    return i < liste.size() ? liste.at(i) : QString();
}

} // namespace

const std::vector<FilmReference> &FilmsTessel()
{
    static const std::vector<FilmReference> films = {
        {"GRANDE ILLUSION (LA)", "La Grande Illusion", "1937", "114", {Texte("Jean Renoir")}, {Fra},
         {Texte("Drame"), Texte("Guerre")}},
        {"QUAI DES BRUMES (LE)", "Le Quai des brumes", "1938", "91", {Texte("Marcel Carné")}, {Fra},
         {Texte("Drame")}},
        {"ENFANTS DU PARADIS (LES)", "Les Enfants du paradis", "1945", "190", {Texte("Marcel Carné")}, {Fra},
         {Texte("Drame"), Texte("Romance")}},
        {"SALAIRE DE LA PEUR (LE)", "Le Salaire de la peur", "1953", "131", {Texte("Henri-Georges Clouzot")},
         {Fra, Ita}, {Texte("Aventure"), Texte("Thriller")}},
        {"QUATRE CENTS COUPS (LES)", "Les Quatre Cents Coups", "1959", "99", {Texte("François Truffaut")}, {Fra},
         {Texte("Drame")}},
        {"A BOUT DE SOUFFLE", "À bout de souffle", "1960", "90", {Texte("Jean-Luc Godard")}, {Fra},
         {Texte("Policier"), Texte("Drame")}},
        {"JOUR DE FETE", "Jour de fête", "1949", "87", {Texte("Jacques Tati")}, {Fra}, {Texte("Comédie")}},
        {"BELLE ET LA BETE (LA)", "La Belle et la Bête", "1946", "96", {Texte("Jean Cocteau")}, {Fra},
         {Texte("Fantastique"), Texte("Romance")}},
    };
    return films;
}

const std::vector<FilmReference> &FilmsBrume()
{
    static const std::vector<FilmReference> films = {
        {"CITIZEN KANE", "Citizen Kane", "1941", "119", {Texte("Orson Welles")}, {Usa}, {Texte("Drame")}},
        {"CASABLANCA", "Casablanca", "1942", "102", {Texte("Michael Curtiz")}, {Usa},
         {Texte("Drame"), Texte("Romance")}},
        {"SEPT SAMOURAIS (LES)", "Shichinin no samurai", "1954", "207", {Texte("Akira Kurosawa")},
         {QStringLiteral("JAP")}, {Texte("Action"), Texte("Aventure")}},
        {"SUEURS FROIDES", "Vertigo", "1958", "128", {Texte("Alfred Hitchcock")}, {Usa}, {Texte("Thriller")}},
        {"HUIT ET DEMI", "Otto e mezzo", "1963", "138", {Texte("Federico Fellini")}, {Ita, Fra}, {Texte("Drame")}},
        {"METROPOLIS", "Metropolis", "1927", "153", {Texte("Fritz Lang")}, {QStringLiteral("ALL")},
         {Texte("Science-fiction")}},
        {"TEMPS MODERNES (LES)", "Modern Times", "1936", "87", {Texte("Charles Chaplin")}, {Usa},
         {Texte("Comédie")}},
        {"VOLEUR DE BICYCLETTE (LE)", "Ladri di biciclette", "1948", "89", {Texte("Vittorio De Sica")}, {Ita},
         {Texte("Drame")}},
    };
    return films;
}

void AjouteFilms(Dao::Database &db, const std::vector<FilmReference> &films)
{
    // Read once, so that all films of the run share one date, both as added and as modified.
    const QString maintenant = QString::number(Basic::Horodatage());
    QMap<QString, int> realisateurs, genres, annees;
    db.beginTrans();
    for (const FilmReference &f : films) {
        const QString titre = QString::fromUtf8(f.titre);
        // The 27 columns take 13 bound values, eleven up to pays3 and two dates, and 14 constants.
        // Column, constant and bound value match by position only, so a new column must be
        // inserted at the same place in each list.
        db.execute(QStringLiteral("INSERT INTO movie (titre, titre_vo, annee, duree, real, real2, genre, genre2, pays, "
                                  "pays2, pays3, affiche, note, vu, pg, k7, cdv, dvd, dvdhd, dvdbr, divx, pret, muet, "
                                  "numk7, dtajout, dtmodif, rep_dvd) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                                  "'movet.bmp', '', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '', ?, ?, '0')"),
                   {titre, QString::fromUtf8(f.titreVo), QString::fromLatin1(f.annee), QString::fromLatin1(f.duree),
                    Element(f.realisateurs, 0), Element(f.realisateurs, 1), Element(f.genres, 0), Element(f.genres, 1),
                    Element(f.pays, 0), Element(f.pays, 1), Element(f.pays, 2), maintenant, maintenant},
                   Dao::FailOnError);
        AjouteLiens(db, QStringLiteral("lstreal"), titre, f.realisateurs);
        AjouteLiens(db, QStringLiteral("lstgenre"), titre, f.genres);
        AjouteLiens(db, QStringLiteral("lstpays"), titre, f.pays);
        // A missing key starts at 0, so the first film makes it 1. Over FilmsTessel, "Marcel
        // Carné" ends at 2 and "Drame" at 5.
        for (const QString &r : f.realisateurs)
            ++realisateurs[r];
        for (const QString &g : f.genres)
            ++genres[g];
        ++annees[QString::fromLatin1(f.annee)];
    }
    // The counts cover the films of this call only. The columns are lib and nbf here, but lib_ and
    // nbf_ in the two other tables.
    AjouteNoms(db, QStringLiteral("real"), QStringLiteral("lib"), QStringLiteral("nbf"), realisateurs);
    AjouteNoms(db, QStringLiteral("genre"), QStringLiteral("lib_"), QStringLiteral("nbf_"), genres);
    AjouteNoms(db, QStringLiteral("annee"), QStringLiteral("lib_"), QStringLiteral("nbf_"), annees);
    db.commitTrans();
}

} // namespace BasesDepart
