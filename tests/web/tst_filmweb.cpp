// The rules of the web film record as tables: country codes, names, durations, the cover
// site's clean-up, poster names and sizes, the preview.
#include "CodesPays.h"
#include "FilmWeb.h"
#include "ImportFilmWeb.h"
#include "PageWeb.h"
#include "SourceMovieCovers.h"
#include "SourceTMDB.h"
#include "TestMain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace FilmWeb;

// Table-driven Qt tests. A slot ending in _data declares columns and rows, and the slot of the
// same name without that ending runs once for each row. QFETCH looks a column up by its name and
// type, so a column renamed or retyped in a table must be changed in the matching slot too.
class TestFilmWeb : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void paysTMDB_data()
    {
        // The rows fix two habits of the lookup: blanks around a code are dropped, so " FR " gives
        // FRA, but case counts, so "fr" falls to DIV. DIV is also the answer to an empty code and
        // to several real codes, such as CW and MK, so a newly recognised code changes a row here.
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("attendu");
        const QList<QPair<const char *, const char *>> t = {
            {"FR", "FRA"}, {" FR ", "FRA"}, {"fr", "DIV"}, {"", "DIV"}, {"SU", "DIV"}, {"XC", "DIV"},
            {"YU", "DIV"}, {"BQ", "DIV"}, {"CW", "DIV"}, {"SX", "DIV"}, {"GB", "GB"}, {"GG", "GB"},
            {"JE", "GB"}, {"HK", "HK"}, {"NZ", "NZ"}, {"AN", "HOL"}, {"QC", "CAN"}, {"KP", "CRN"},
            {"KR", "CRS"}, {"DE", "ALL"}, {"US", "USA"}, {"CZ", "RTC"}, {"MN", "MGL"}, {"MK", "DIV"},
            {"AX", "ALA"}, {"KY", "DIV"}, {"ZW", "ZIM"},
        };
        // The code doubles as the row's tag, so a failure names the country concerned.
        for (const auto &[code, attendu] : t)
            QTest::newRow(code) << QString::fromUtf8(code) << QString::fromUtf8(attendu);
    }
    void paysTMDB()
    {
        QFETCH(QString, code);
        QFETCH(QString, attendu);
        QCOMPARE(TMDB_Pays(code), attendu);
    }

    void paysMovieCovers_data()
    {
        // Here the key is a French adjective, matched with its accents, case and hyphens:
        // "Français" passes, "Francais" and "FRANÇAIS" give DIV. The two Koreas differ in
        // spelling, one known with a space and the other with a hyphen. Two-letter results carry a
        // trailing blank, "GB " where TMDB_Pays gives "GB", so the two lookups cannot be swapped
        // freely.
        QTest::addColumn<QString>("mot");
        QTest::addColumn<QString>("attendu");
        const QList<QPair<const char *, const char *>> t = {
            {"Français", "FRA"}, {"  Français ", "FRA"}, {"Francais", "DIV"}, {"FRANÇAIS", "DIV"},
            {"Britannique", "GB "}, {"Ecossais", "GB "}, {"Hong-Kong", "HK "}, {"Néo-Zélandais", "NZ "},
            {"Nord Coréen", "CRN"}, {"Nord-Coréen", "DIV"}, {"Sud-Coréen", "CRS"}, {"Sud Coréen", "DIV"},
            {"Zimbabwéen", "ZIM"}, {"Bouthan", "DIV"}, {"Mongol", "DIV"}, {"Macédonien", "MAC"},
            {"Tchèque", "TCH"}, {"Américain", "USA"}, {"Soviétique", "URS"}, {"", "DIV"},
        };
        for (const auto &[mot, attendu] : t)
            QTest::newRow(mot) << QString::fromUtf8(mot) << QString::fromUtf8(attendu);
    }
    void paysMovieCovers()
    {
        QFETCH(QString, mot);
        QFETCH(QString, attendu);
        QCOMPARE(MC_Pays(mot), attendu);
    }

    void nomsDuServiceDeFilms_data()
    {
        QTest::addColumn<QString>("recu");
        QTest::addColumn<QString>("attendu");
        // Two words are simply turned round with a comma. With three words the middle one decides:
        // a particle such as "De" or "del" stays behind the given name, while any other middle
        // word in these rows moves in front with the surname. A single word gets no comma.
        QTest::newRow("two words") << "Riruda Ruraruzuz" << "Ruraruzuz, Riruda";
        QTest::newRow("particle goes behind") << "Brian De Palma" << "Palma, Brian De";
        QTest::newRow("lower-case particle") << "Guillermo del Toro" << "Toro, Guillermo del";
        QTest::newRow("compound surname") << "Jean-Pierre Jeunet" << "Jeunet, Jean-Pierre";
        QTest::newRow("three words") << "Mary Elizabeth Winstead" << "Elizabeth Winstead, Mary";
        QTest::newRow("one word") << "Madonna" << "Madonna";
        QTest::newRow("blanks around") << "  Jean Reno " << "Reno, Jean";
    }
    void nomsDuServiceDeFilms()
    {
        QFETCH(QString, recu);
        QFETCH(QString, attendu);
        QCOMPARE(NomPrenom(recu), attendu);
    }

    void nomsDuSiteDeJaquettes_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("attendu");
        // On this site the family name comes last and in capitals, and the result is put back in
        // mixed case.
        QTest::newRow("given then FAMILY") << "Luc BESSON" << "Besson, Luc";
        QTest::newRow("two-word family name") << "Jean-Pierre MELVILLE" << "Melville, Jean-Pierre";
        QTest::newRow("family of two words in capitals") << "Brian DE PALMA" << "Palma, Brian De";
        QTest::newRow("capitals only, not cut") << "ABCDEFGHIJKLMNOPQRSTUVWXYZ" << "Abcdefghijklmnopqrstuvwxyz";
        // The full result would be "Dupontel, Alexandrine Marie-Christine". The cut leaves 25
        // characters: 9 for "Dupontel,", 1 blank, 11 for the first given name, 1 blank and "Mar".
        // The row above has 26 letters and no comma, and it comes through whole.
        QTest::newRow("cut at 25") << "Alexandrine Marie-Christine DUPONTEL" << "Dupontel, Alexandrine Mar";
        QTest::newRow("empty") << "" << "";
    }
    void nomsDuSiteDeJaquettes()
    {
        QFETCH(QString, nom);
        QFETCH(QString, attendu);
        QCOMPARE(MC_ACT(nom), attendu);
    }

    void durees_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("minutes");
        // Hours times 60 plus minutes: 1 * 60 + 30 = 90. A number standing alone counts as hours,
        // so "2" gives 120.
        QTest::newRow("1H30") << "1H30" << "90";
        QTest::newRow("2H") << "2H" << "120";
        QTest::newRow("2") << "2" << "120";
        QTest::newRow("lower h") << "1h45" << "105";
        // The 52 is not read as a duration. Text that gives no duration yields "0", not an empty
        // string, as the two rows below also show.
        QTest::newRow("episode") << "52 mn par Episode" << "0";
        QTest::newRow("empty") << "" << "0";
        QTest::newRow("no number") << "H" << "0";
    }
    void durees()
    {
        QFETCH(QString, texte);
        QFETCH(QString, minutes);
        QCOMPARE(DureeMC(texte), minutes);
    }

    void traitementSiteDeJaquettes_data()
    {
        QTest::addColumn<QStringList>("brut"); // lines 1..10 of the record
        QTest::addColumn<QStringList>("slots"); // slots 1..12 and 21 after the clean-up
        // The clean-up writes "&" as ET in the title but as AND in the original title, where %20
        // and %26 are decoded as well: "%20&%26" becomes a blank and "ANDAND". A repeated
        // nationality or actor is kept once, "Drame Psychologique" shrinks to "Drame", and 2H12
        // gives 2 * 60 + 12 = 132. The last value, slot 21, lists the actors with the given name
        // first.
        QTest::newRow("whole record")
            << QStringList{"LE GRAND BLEU & CO", "Luc BESSON", "1988", "Français/Américain/Français", "Aventure, Drame Psychologique",
                           "2H12", "Jean RENO;Jean-Marc BARR;Jean RENO", "Plongée.", "", "THE BIG BLUE%20&%26"}
            << QStringList{"LE GRAND BLEU ET CO", "THE BIG BLUE ANDAND", "Besson, Luc", "", "1988", "FRA", "USA", "",
                           "Aventure", "Drame", "132", "Reno, Jean", "Jean Reno, Jean-Marc Barr"};
        // Genres are compared without regard to case, so "policier" adds nothing to "Policier" and
        // the second genre slot stays empty.
        QTest::newRow("two directors, same nationality twice, same genre twice")
            << QStringList{"X", "Joel COEN/Ethan COEN", "1996", "Américain/Américain", "Policier,policier", "1H38", "Frances MCDORMAND",
                           "", "", ""}
            << QStringList{"X", "", "Coen, Joel", "Coen, Ethan", "1996", "USA", "", "", "Policier", "", "98",
                           "Mcdormand, Frances", "Frances Mcdormand"};
        // Three nationalities leave two codes: DIV takes one slot however many words fall to it,
        // and BEL moves up behind it. The long genre is cut to 20 characters, and an empty
        // duration becomes "0" while an empty year stays empty.
        QTest::newRow("science fiction, unknown nationality, long genre")
            << QStringList{"Y", "", "", "Kurde/Martien/Belge", "Science Fiction, Un genre beaucoup trop long", "", "", "", "", ""}
            << QStringList{"Y", "", "", "", "", "DIV", "BEL", "", "Science-Fiction", "Un genre beaucoup tr", "0", "", ""};
    }
    void traitementSiteDeJaquettes()
    {
        QFETCH(QStringList, brut);
        QFETCH(QStringList, slots);
        // MC_Traitement takes no argument: it works in place on the record that EcritChamp fills,
        // so the record has to be created and filled before the call.
        Cree(DernierSlotMC);
        const int places[] = {Titre, Real1, Annee, Pays1, Genre1, Duree, Acteur1, Resume, 0, TitreVo};
        for (int i = 0; i < 10; ++i)
            if (places[i])
                EcritChamp(places[i], brut.at(i));
        MC_Traitement();
        QStringList obtenus;
        for (int s = 1; s <= 12; ++s)
            obtenus << Champ(s);
        // Slot 21 is read by itself, after slots 1 to 12, so the list has 13 values in the same
        // order as the expected column.
        obtenus << Champ(AvecMC);
        QCOMPARE(obtenus, slots);
        QCOMPARE(Champ(AfficheTMDB), QString()); // a cover-site record has no slot 24
    }

    void nomAffiche_data()
    {
        QTest::addColumn<QString>("titre");
        QTest::addColumn<QString>("annee");
        QTest::addColumn<QStringList>("presents");
        QTest::addColumn<QString>("nom");
        // An article in capitals is dropped whether it leads the title or stands in brackets at
        // its end, so both spellings of a title give the same file name.
        QTest::newRow("leading article") << "LA HAINE" << "1995" << QStringList{} << "haine (1995).jpg";
        QTest::newRow("article at the end") << "HAINE (LA)" << "1995" << QStringList{} << "haine (1995).jpg";
        QTest::newRow("L'") << "L'ENFER" << "1994" << QStringList{} << "enfer (1994).jpg";
        // The year is not added when the title already holds it.
        QTest::newRow("year in the title") << "1984" << "1984" << QStringList{} << "1984.jpg";
        // A name already in the folder gets the year once more, and again until it is free. The
        // next row stores the second name with a capital H, so names that differ only by case
        // count as taken.
        QTest::newRow("taken once") << "LA HAINE" << "1995" << QStringList{"haine (1995).jpg"} << "haine (1995) (1995).jpg";
        QTest::newRow("taken twice") << "LA HAINE" << "1995" << QStringList{"haine (1995).jpg", "Haine (1995) (1995).jpg"}
                                     << "haine (1995) (1995) (1995).jpg";
        QTest::newRow("empty year") << "ALIEN" << "" << QStringList{} << "alien.jpg";
        // The suffix for a taken name is added even when the year is empty, which leaves a pair of
        // empty brackets.
        QTest::newRow("empty year taken") << "ALIEN" << "" << QStringList{"alien.jpg"} << "alien ().jpg";
        QTest::newRow("punctuation") << "AH ? ? OUI" << "2000" << QStringList{} << "ah oui (2000).jpg";
        QTest::newRow("mixed case keeps its article") << "La Haine" << "1995" << QStringList{} << "la haine (1995).jpg";
        QTest::newRow("accents") << "AMÉLIE" << "2001" << QStringList{} << "amelie (2001).jpg";
        // The C++ literal stands for AC/DC: LIVE\..\X. Slashes, backslashes and the colon go while
        // the dots stay, so what remains cannot lead to another folder. The year is cleaned in the
        // same way, "1/2" giving 12.
        QTest::newRow("separators never pass") << "AC/DC: LIVE\\..\\X" << "1/2" << QStringList{} << "acdc live..x (12).jpg";
        // With no usable character left the result is an empty name rather than a bare ".jpg", so
        // a caller has to be ready for an empty string.
        QTest::newRow("nothing usable") << "?*" << "" << QStringList{} << "";
    }
    void nomAffiche()
    {
        QFETCH(QString, titre);
        QFETCH(QString, annee);
        QFETCH(QStringList, presents);
        QFETCH(QString, nom);
        QTemporaryDir dossier;
        for (const QString &p : presents) {
            QFile f(dossier.filePath(p));
            // Opening for writing is enough to create an empty file; only its name matters here.
            // The QFile closes when it leaves the loop body, before TitreAffiche looks at the
            // folder.
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QCOMPARE(TitreAffiche(titre, annee, dossier.path()), nom);
    }

    void tailleAffiche_data()
    {
        QTest::addColumn<QSize>("source");
        QTest::addColumn<QSize>("ecrite");
        // The rows fit a box 800 wide and 1200 high with the proportions kept. For 1000 x 2000 the
        // width asks for a factor of 0.8 and the height for 0.6; the smaller wins and gives 600 x
        // 1200. A picture already inside the box is not enlarged.
        QTest::newRow("tall") << QSize(1000, 2000) << QSize(600, 1200);
        QTest::newRow("wide") << QSize(1600, 1200) << QSize(800, 600);
        QTest::newRow("within") << QSize(500, 700) << QSize(500, 700);
        QTest::newRow("both") << QSize(2000, 1500) << QSize(800, 600);
    }
    void tailleAffiche()
    {
        QFETCH(QSize, source);
        QFETCH(QSize, ecrite);
        // The rule is checked twice: as plain arithmetic, then on a real picture of that size
        // written to disk and read back, so that the writer cannot drift from the computed size.
        QCOMPARE(TailleAffiche(source), ecrite);
        QTemporaryDir d;
        QImage i(source, QImage::Format_RGB32);
        i.fill(Qt::darkBlue);
        QVERIFY(i.save(d.filePath("src.png")));
        QVERIFY(EcritAffiche(d.filePath("src.png"), d.filePath("aff.jpg")));
        QCOMPARE(QImage(d.filePath("aff.jpg")).size(), ecrite);
        // A page that is no picture is never written as a poster.
        QFile page(d.filePath("page.jpg"));
        // The page is given a .jpg name on purpose: the refusal has to come from the content, not
        // from the extension. The target aff2.jpg is a new name, so its absence shows that the
        // failed write left nothing behind.
        QVERIFY(page.open(QIODevice::WriteOnly));
        page.write("<html><body>404</body></html>");
        page.close();
        QVERIFY(!EstUneImage(d.filePath("page.jpg")));
        QVERIFY(!EcritAffiche(d.filePath("page.jpg"), d.filePath("aff2.jpg")));
        QVERIFY(!QFile::exists(d.filePath("aff2.jpg")));
    }

    void resume_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("ecrit");
        QTest::addColumn<bool>("tronque");
        // The limit of 550 is measured on the trimmed text, but a cut is made on the text as
        // received. Here 550 letters fit once trimmed. Below, 551 do not, so the first 550
        // characters are kept, the leading blank and 549 letters.
        QTest::newRow("550 once trimmed") << "  " + QString(550, 'r') + " " << QString(550, 'r') << false;
        QTest::newRow("551 cut untrimmed") << " " + QString(551, 'r') << " " + QString(549, 'r') << true;
    }
    void resume()
    {
        QFETCH(QString, texte);
        QFETCH(QString, ecrit);
        QFETCH(bool, tronque);
        // Starts at the opposite of the expected value, so the test fails if the function leaves
        // the flag unwritten.
        bool t = !tronque;
        QCOMPARE(ResumeAImporter(texte, &t), ecrit);
        QCOMPARE(t, tronque);
    }

    void apercu_data()
    {
        QTest::addColumn<int>("source");
        QTest::addColumn<QString>("texte");
        // Both rows use the same record and differ only in the source number. Names stored as
        // "Surname, Given" are turned round, a name without a comma such as "Bob" is left alone,
        // and a line whose value is empty keeps its label.
        QTest::newRow("film database")
            << 2
            << "Titre : VISITEURS (LES)\r\nTitre Vo : \r\nUn film de Jean-Marie Poiré\r\nMusique : Eric Levi et Bob\r\n"
               "1993  -  107mn  -  FRA/ITA  -  Comédie, Fantastique\r\n\r\nAvec : Jean Reno, Christian Clavier\r\n\r\n"
               "Résumé : Un chevalier.\r\n";
        QTest::newRow("cover site: no music")
            << 1
            << "Titre : VISITEURS (LES)\r\nTitre Vo : \r\nUn film de Jean-Marie Poiré\r\nMusique : \r\n"
               "1993  -  107mn  -  FRA/ITA  -  Comédie, Fantastique\r\n\r\nAvec : Jean Reno, Christian Clavier\r\n\r\n"
               "Résumé : Un chevalier.\r\n";
    }
    void apercu()
    {
        QFETCH(int, source);
        QFETCH(QString, texte);
        Cree(DernierSlotTMDB);
        EcritChamp(Titre, "VISITEURS (LES)");
        EcritChamp(Real1, "Poiré, Jean-Marie");
        EcritChamp(Annee, "1993");
        EcritChamp(Duree, "107");
        EcritChamp(Pays1, "FRA");
        EcritChamp(Pays2, "ITA");
        EcritChamp(Genre1, "Comédie");
        EcritChamp(Genre2, "Fantastique");
        EcritChamp(Acteur1, "Reno, Jean");
        // The second name is written two slots after the first. The slot between is not filled,
        // and the preview has to show the two names without a gap.
        EcritChamp(Acteur1 + 2, "Clavier, Christian");
        EcritChamp(Compo1, "Levi, Eric");
        EcritChamp(Compo2, "Bob");
        EcritChamp(Resume, "Un chevalier.");
        QCOMPARE(TexteApercu(qint16(source)), texte);
    }

    void lignesEtCles_data()
    {
        QTest::addColumn<QByteArray>("octets");
        QTest::addColumn<QStringList>("lignes");
        // A CR ends a line, an LF right after it is swallowed, and the final line end adds no
        // empty line. An LF without a CR remains part of the text, and text after the last CR
        // still counts as a line.
        QTest::newRow("CR") << QByteArray("a\rb\r") << QStringList{"a", "b"};
        QTest::newRow("CRLF and empty lines") << QByteArray("a\r\n\r\nb\r\n") << QStringList{"a", "", "b"};
        QTest::newRow("lone LF ends no line") << QByteArray("a\nb\rc") << QStringList{"a\nb", "c"};
        // The literal is split after \xe7 because a hexadecimal escape takes as many digits as it
        // can, and the "a" that follows would be read as one.
        QTest::newRow("Latin-1") << QByteArray("Fran\xe7" "ais\r") << QStringList{QString::fromUtf8("Français")};
    }
    void lignesEtCles()
    {
        QFETCH(QByteArray, octets);
        QFETCH(QStringList, lignes);
        QCOMPARE(SourceMovieCovers::Lignes(octets), lignes);
    }

    void cles_data()
    {
        QTest::addColumn<QString>("ligne");
        QTest::addColumn<QString>("cle");
        // The bracketed article moves to the front and the key is put in capitals, while a line
        // without a capital keeps its lower case.
        QTest::newRow("article put in front") << "Visiteurs (Les)" << "LES VISITEURS";
        QTest::newRow("EL") << "Mariachi (EL)" << "EL MARIACHI";
        QTest::newRow("no capital: lower case") << "alien" << "alien";
    }
    void cles()
    {
        QFETCH(QString, ligne);
        QFETCH(QString, cle);
        QCOMPARE(SourceMovieCovers::Cle(ligne), cle);
        // Independent of the row: a slash kept in the file name would turn a film title into a
        // path.
        QVERIFY(!SourceMovieCovers::NomFichierFilm(QStringLiteral("../A/B")).contains('/'));
    }
};

// The .moc file included below is needed because the Q_OBJECT class is declared in this .cpp file
// and not in a header.
CV_TEST_MAIN(TestFilmWeb)
#include "tst_filmweb.moc"
