// The music chooser and the music player on a real base and a real music folder: the five
// slots, the CD reference, renaming and deleting with every film that names a file, and the
// order in which the player plays a film's list.
#include "ChoixMusiques.h"
#include "LecteurFilm.h"

#include "Dialogues.h"
#include "DisqueAudio.h"
#include "EtatImagesMusique.h"
#include "FichiersFilm.h"
#include "Form.h"
#include "FormRunner.h"
#include "Lecteur.h"
#include "Musique.h"
#include "PopupMenu.h"
#include "TestMain.h"
#include "Pictures.h"
#include "Widgets.h"

#include "EditeursTest.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSpinBox>
#include <QSignalSpy>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QFileInfo>
#include <QtTest>

#include <cmath>

using namespace Videotheque;

namespace {

// A short real WAV file: `ms` milliseconds of silence, 8 kHz mono 8 bits.
void EcritWav(const QString &nom, int ms = 200)
{
    // At 8000 one-byte samples a second, a millisecond takes 8 bytes, so `n` is both the sample
    // count and the size of the data chunk: the default 200 ms gives 1600 bytes.
    const quint32 n = quint32(8 * ms);
    QByteArray d;
    QDataStream s(&d, QIODevice::WriteOnly);
    s.setByteOrder(QDataStream::LittleEndian);
    s.writeRawData("RIFF", 4);
    // The RIFF size counts what follows this field: 4 bytes of "WAVE", 24 for the whole format
    // chunk, 8 for the data chunk's header, then the samples. That is 36 + n, or 1636 for 200 ms.
    s << quint32(36 + n);
    s.writeRawData("WAVEfmt ", 8);
    // Format chunk in field order: chunk length 16, PCM, one channel, 8000 samples a second, 8000
    // bytes a second, 1 byte per sample block, 8 bits. The casts fix the width of each field in
    // the stream, so a plain int here would shift what follows.
    s << quint32(16) << quint16(1) << quint16(1) << quint32(8000) << quint32(8000) << quint16(1) << quint16(8);
    s.writeRawData("data", 4);
    s << n;
    // Eight-bit WAV samples are unsigned, so silence is the middle value 0x80 and not zero. The
    // bytes are appended behind the stream's back; nothing more may be written through `s` after
    // this.
    d.append(QByteArray(int(n), char(0x80)));
    QFile f(QDir(RepMusiques).filePath(nom));
    // QVERIFY leaves the function with a bare return, which is why these helpers return void. A
    // failure here is recorded for the running test but ends the helper alone, not the test that
    // called it.
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(d);
}

// A real MP3 file of `trames` silent frames, as an encoder writes them at a constant rate:
// MPEG-1 layer III, 128 kbit/s, 44.1 kHz, mono; each frame holds 1152 samples (26.1 ms).
void EcritMp3(const QString &nom, int trames)
{
    // A 128 kbit/s frame at 44.1 kHz takes 144 * 128000 / 44100 = 417.96 bytes, cut to 417 when
    // the padding bit is clear. The four header bytes set below must agree with this size, or a
    // decoder looks for the next frame in the wrong place.
    QByteArray trame(417, '\0');
    trame[0] = char(0xFF);
    trame[1] = char(0xFB);
    trame[2] = char(0x90);
    trame[3] = char(0xC0);
    QFile f(QDir(RepMusiques).filePath(nom));
    QVERIFY(f.open(QIODevice::WriteOnly));
    // Length follows from the count alone: 269 frames give 269 * 1152 / 44100 = 7.03 s. No tag and
    // no information frame comes before them.
    for (int i = 0; i < trames; ++i)
        f.write(trame);
}

// Reads back what is stored for a film, as eleven texts whose positions the tests rely on: 0 to 4
// the file slots, 5 the extension, 6 to 9 the CD reference, 10 the modification mark. Callers
// slice it with mid() and last(), so a new column must not be put between these. An unknown title
// gives an empty list.
QStringList Ligne(const QString &titre)
{
    const auto l = cvtest::Lignes(
        QStringLiteral("SELECT [wavefic], [wavefic2], [wavefic3], [wavefic4], [wavefic5], [ext_mus], [audio_titre], "
                       "[audio_chksum], [audio_piste], [audio_compl], [dtmodiftxt] FROM [movie] WHERE [titre] = ?"),
        {titre});
    return l.isEmpty() ? QStringList() : l.first();
}

// Texts in the order shown, so that comparing them checks the sorting as well as the contents.
QStringList Noms(QListWidget *l)
{
    QStringList r;
    for (int i = 0; i < l->count(); ++i)
        r << l->item(i)->text();
    return r;
}

} // namespace

// Qt Test runs the private slots as tests, with init() and cleanup() around each data row, and
// pairs a test with the slot of the same name ending in "_data". `ouvreFilm` is no slot, so it is
// not run as a test. The forms take their film and folder from program globals such as
// TitreEnCours, FichierMusique and RepMusiques, which must therefore be set before a form is
// built.
class TestMusiques : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void choixDesFichiers_data();
    void choixDesFichiers();
    void referenceDuCD_data();
    void referenceDuCD();
    void annulerGardeLaFiche();
    void renommageEtSuppression_data();
    void renommageEtSuppression();
    void titreLePlusProche();
    void titreDeLaFenetre_data();
    void titreDeLaFenetre();

    void ordreDeLecture_data();
    void ordreDeLecture();
    void lecteurUnSeulFichier();
    void lecteurListeEtArret();
    void nomsDUneAutreCasse();
    void iconeDuType_data();
    void disqueParLeLecteur_data();
    void disqueParLeLecteur();
    void pisteSuivante_data();
    void pisteSuivante();
    void iconeDuType();
    void dureeEtImageDuFichier();
    void secondesEntieres_data();
    void secondesEntieres();

private:
    void ouvreFilm(const QString &titre);
};

// Rebuilds the base, the music folder, the settings and the globals before each row, since the
// tests rename and delete files and change stored choices. The order counts: the collection must
// be open before `ouvreFilm` reads it.
void TestMusiques::init()
{
    QCursor::setPos(0, 0);
    cvtest::OuvreCollection(
        [](cvtest::BaseBuilder &b) {
            // The mark "avant" shows later whether the row was written: a validated form replaces
            // it with "Musiques", a cancelled one leaves it.
            b.film(QStringLiteral("VISITEURS (LES)"), {{"wavefic", "Theme.mp3"}, {"wavefic2", "valse.wav"},
                                                       {"wavefic3", "final.wav"}, {"ext_mus", "MP3"},
                                                       {"dtmodiftxt", "avant"}});
            b.film(QStringLiteral("MUET"), {{"dtmodiftxt", "avant"}});
            // A film with a CD reference and no file. The checksum also serves as a length in
            // milliseconds: 2400000 is 2400 s, which the chooser shows as "40:00".
            b.film(QStringLiteral("DISQUE"), {{"audio_titre", "Bande originale"}, {"audio_chksum", "2400000"},
                                              {"audio_piste", "12"}, {"audio_compl", "1"}, {"dtmodiftxt", "avant"}});
            // Shares a file with the first film, under another case ("FINAL.WAV" for "final.wav")
            // and in the fourth slot, with empty slots before it. Renaming and deleting have to
            // find this use, and the player has to skip the gap.
            b.film(QStringLiteral("AUTRE"), {{"wavefic", "partage.wav"}, {"wavefic4", "FINAL.WAV"}});
        },
        QStringLiteral("VISITEURS (LES)"));
    // The closing slash is needed, because paths are built below by plain concatenation, as in
    // RepMusiques + "notes.txt".
    RepMusiques = cvtest::DossierDonnees() + QStringLiteral("Musiques/");
    // Files renamed or left by the row before would change the list and its count, so the folder
    // is emptied, then made again because EcritWav does not create it.
    QDir(RepMusiques).removeRecursively();
    QDir().mkpath(RepMusiques);
    // All nine hold WAV bytes whatever their extension, so a test that sees "Theme.mp3" treated as
    // an MP3 is seeing the effect of the name, not of the contents.
    for (const char *n : {"Theme.mp3", "valse.wav", "final.wav", "partage.wav", "a.wav", "b.wav", "c.wav",
                          "visit.mid", "z.m4a"})
        EcritWav(QString::fromLatin1(n));
    // A hidden file and, next, a text file: neither may appear in the chooser, whose list and
    // count must stay at the nine names above.
    EcritWav(QStringLiteral(".cache.wav"));
    QFile(RepMusiques + QStringLiteral("notes.txt")).open(QIODevice::WriteOnly);
    // The forms save these choices when they close. Cleared here, they let a test see the default,
    // and one test's choice does not reach the next.
    RegistreVideotheque::EcritValeur(RegistreVideotheque::CleReglages, QStringLiteral("WMP"), QString());
    RegistreVideotheque::EcritValeur(RegistreVideotheque::CleReglages, QStringLiteral("VarAudio1"), QString());
    RegistreVideotheque::EcritValeur(RegistreVideotheque::CleReglages, QStringLiteral("VarAudio2"), QString());
    ouvreFilm(QStringLiteral("VISITEURS (LES)"));
    // Lowered last, so that finding it raised after "Valider" proves that the form did it.
    MajListeFilms = false;
}

// The player shows the file's length as soon as the file is chosen, before any play and again
// after « Arrêt »; a file of a kind outside the table (OGG) shows a picture of its own, not the
// one of the file chosen before it.
void TestMusiques::dureeEtImageDuFichier()
{
    EcritWav(QStringLiteral("long.wav"), 3000);
    EcritWav(QStringLiteral("piste.ogg"));
    cvtest::OuvreCollection(
        [](cvtest::BaseBuilder &b) { b.film(QStringLiteral("LONG"), {{"wavefic", "long.wav"}, {"wavefic2", "piste.ogg"}}); },
        QStringLiteral("LONG"));
    ouvreFilm(QStringLiteral("LONG"));
    frmmus f;
    cvtest::FormRunner r(&f);
    QCOMPARE(f.Liste(), (QStringList{"long.wav", "piste.ogg"}));
    // The length arrives some time after the file is opened, so the label is polled for up to ten
    // seconds instead of being read once.
    QTRY_COMPARE_WITH_TIMEOUT(Forms::text(f.control(u"Label3")), QStringLiteral("00:03"), 10000);
    f.Arret();
    QTRY_COMPARE_WITH_TIMEOUT(Forms::text(f.control(u"Label3")), QStringLiteral("00:03"), 10000);
    // Milliseconds, and exact: 24000 samples at 8000 a second.
    QCOMPARE(f.lecteur()->duree(), qint64(3000));
    // `activated` is emitted by hand because QComboBox sends it for a user's choice and not when
    // code changes the index.
    Q_EMIT f.ctl<QComboBox>(u"Combo1")->activated(1);
    const QImage montree = f.ctl<Forms::PictureBox>(u"Image1")->picture().toImage();
    for (const char *autre : {"mp3", "wav", "mid"})
        QVERIFY2(montree != Forms::Icons().icon(QString::fromLatin1(autre)).toImage(), autre);
    QVERIFY(montree != Forms::Icons().fallback().toImage());
    // An empty image would also differ from all the icons compared above, so those checks mean
    // something only if a picture is there.
    QVERIFY(!montree.isNull());
}

// Puts the program in the state in which a film is current: its title, its first music file and
// its CD title. It reads through BaseFilms, so call it after the collection is opened and before
// the form is built. A film without music gives an empty FichierMusique, since value(0) accepts an
// empty list.
void TestMusiques::ouvreFilm(const QString &titre)
{
    TitreEnCours = titre;
    const MusiquesFilm m = LitMusiquesFilm(*BaseFilms, titre);
    FichierMusique = m.fichiers.value(0);
    TitreAudio = m.titreCD;
}

// Qt Test calls this even when a check has ended the test early, so the collection is closed in
// that case too.
void TestMusiques::cleanup()
{
    cvtest::FermeCollection();
}

// Each row: the film, the files chosen in order ("Sélection" after a click; "-" for "Pas de
// Musique"), the messages, and the stored row after "Valider".
void TestMusiques::choixDesFichiers_data()
{
    QTest::addColumn<QString>("film");
    QTest::addColumn<QStringList>("choix");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QStringList>("stocke");

    // The eleven columns of `Ligne` for a film with no music. The last one is "Musiques" and not
    // "avant": validating writes the row even when nothing was chosen.
    const QStringList vide{"", "", "", "", "", "", "", "0", "0", "0", "Musiques"};
    QTest::newRow("sans musique ni CD") << "MUET" << QStringList{} << QStringList{} << vide;
    // The stored extension is that of the first file, in capitals: "Theme.mp3" gives "MP3"
    // although the other two are WAV files.
    QTest::newRow("trois fichiers gardés")
        << "VISITEURS (LES)" << QStringList{} << QStringList{}
        << QStringList{"Theme.mp3", "valse.wav", "final.wav", "", "", "MP3", "", "0", "0", "0", "Musiques"};
    // The name is matched without regard to case, so "THEME.MP3" is refused as a duplicate and the
    // stored spelling stays "Theme.mp3".
    QTest::newRow("doublon en autre casse")
        << "VISITEURS (LES)" << QStringList{"THEME.MP3"} << QStringList{"La musique existe déjà dans la liste"}
        << QStringList{"Theme.mp3", "valse.wav", "final.wav", "", "", "MP3", "", "0", "0", "0", "Musiques"};
    // Three files plus a.wav and b.wav fill the five slots, so c.wav gets the message of the
    // limit. valse.wav comes when the list is full and already holds it: the duplicate message,
    // not the limit, shows which test is made first.
    QTest::newRow("cinq au plus, le doublon d'abord")
        << "VISITEURS (LES)" << QStringList{"a.wav", "b.wav", "c.wav", "valse.wav"}
        << QStringList{"5 Musiques Max", "La musique existe déjà dans la liste"}
        << QStringList{"Theme.mp3", "valse.wav", "final.wav", "a.wav", "b.wav", "MP3", "", "0", "0", "0", "Musiques"};
    // Once the list is emptied, the new file takes the first slot, and the extension follows it to
    // "M4A".
    QTest::newRow("vidée puis un fichier")
        << "VISITEURS (LES)" << QStringList{"-", "z.m4a"} << QStringList{}
        << QStringList{"z.m4a", "", "", "", "", "M4A", "", "0", "0", "0", "Musiques"};
    QTest::newRow("vidée") << "VISITEURS (LES)" << QStringList{"-"} << QStringList{} << vide;
}

void TestMusiques::choixDesFichiers()
{
    QFETCH(QString, film);
    QFETCH(QStringList, choix);
    QFETCH(QStringList, messages);
    QFETCH(QStringList, stocke);
    ouvreFilm(film);

    VisuMus f;
    cvtest::FormRunner r(&f);
    // Sorted without regard to case: "Theme.mp3" stands between "partage.wav" and "valse.wav",
    // where a plain comparison of character codes would put the capital first.
    QCOMPARE(Noms(f.ctl<QListWidget>(u"File1")),
             (QStringList{"a.wav", "b.wav", "c.wav", "final.wav", "partage.wav", "Theme.mp3", "valse.wav", "visit.mid", "z.m4a"}));
    QCOMPARE(Forms::text(f.control(u"Label1", 1)), QStringLiteral("9"));
    if (film == QLatin1String("VISITEURS (LES)")) {
        QCOMPARE(f.ListeFilm(), (QStringList{"Theme.mp3", "valse.wav", "final.wav"}));
        QCOMPARE(Forms::text(f.control(u"SSFrame5")), QStringLiteral("Liste des 3 musiques du film"));
        QCOMPARE(Forms::text(f.control(u"Label2")), QStringLiteral("Theme.mp3"));
        QCOMPARE(f.ctl<QListWidget>(u"File1")->currentItem()->text(), QStringLiteral("Theme.mp3"));
        QVERIFY(Forms::isVisible(f.control(u"imgson")));
    } else {
        QVERIFY(f.ListeFilm().isEmpty());
        QVERIFY(!Forms::isVisible(f.control(u"imgson")));
        QCOMPARE(Forms::text(f.control(u"Label7")), QStringLiteral("00:00"));
    }
    // One answer is queued for each expected message. The script must exist before the clicks that
    // bring the messages up.
    Dialogues::Script s;
    for (int i = 0; i < messages.size(); ++i)
        s.repond(Dialogues::vbOK);
    for (const QString &c : choix) {
        if (c == QLatin1String("-")) {
            // Index 1 of this button empties the film's list; index 0, below, adds the file
            // selected in the folder's list.
            r.click(QStringLiteral("ButtonEx2"), 1);
            continue;
        }
        QVERIFY(f.ChoisitFichier(c));
        r.click(QStringLiteral("ButtonEx2"), 0);
    }
    QStringList vus;
    for (const auto &q : s.questions())
        vus << q.texte;
    // Comparing the whole list checks the texts, their order and that no other message came.
    QCOMPARE(vus, messages);
    r.click(QStringLiteral("ButtonEx1"), 0);
    QVERIFY(!f.isLoaded());
    QCOMPARE(Ligne(film), stocke);
    // The global follows the first slot, so it becomes empty when the list was emptied.
    QCOMPARE(FichierMusique, stocke.first());
    QVERIFY(MajListeFilms);
    // The box was never touched, yet "Valider" writes its state: the value cleared in init() is
    // now "0".
    QCOMPARE(RegistreVideotheque::LitValeur(RegistreVideotheque::CleReglages, QStringLiteral("WMP")), QStringLiteral("0"));
}

// The CD reference without a drive: kept as stored, set by hand, refused without a title or
// over 40 characters, dropped by "Pas de CD".
void TestMusiques::referenceDuCD_data()
{
    QTest::addColumn<QString>("film");
    QTest::addColumn<QString>("titre");       // typed, or "=" to keep
    QTest::addColumn<int>("complet");         // -1 keep, 0 or 1
    QTest::addColumn<int>("piste");           // -1 keep
    QTest::addColumn<bool>("pasDeCD");
    QTest::addColumn<QString>("refus");
    QTest::addColumn<QStringList>("cd");      // audio_titre, chksum, piste, compl

    QTest::newRow("disque complet gardé") << "DISQUE" << "=" << -1 << -1 << false << ""
                                          << QStringList{"Bande originale", "2400000", "12", "1"};
    // Unticking the complete disc stores 0 in the last column and the chosen track 5 in place of
    // 12; title and checksum stay.
    QTest::newRow("une piste choisie") << "DISQUE" << "=" << 0 << 5 << false << ""
                                       << QStringList{"Bande originale", "2400000", "5", "0"};
    // Forty is the last accepted length. The next row, one character longer, is refused and must
    // leave the stored reference as it was.
    QTest::newRow("quarante caractères") << "DISQUE" << QString(40, QLatin1Char('x')) << -1 << -1 << false << ""
                                         << QStringList{QString(40, QLatin1Char('x')), "2400000", "12", "1"};
    QTest::newRow("quarante et un") << "DISQUE" << QString(41, QLatin1Char('x')) << -1 << -1 << false
                                    << "Le titre du CD-Audio est trop long (40 caractères max)"
                                    << QStringList{"Bande originale", "2400000", "12", "1"};
    // Blanks count as no title, so a test for an empty string alone would not be enough.
    QTest::newRow("blancs seulement") << "DISQUE" << "   " << -1 << -1 << false << "Vous devez saisir un titre de CD-Audio"
                                      << QStringList{"Bande originale", "2400000", "12", "1"};
    QTest::newRow("pas de CD") << "DISQUE" << "=" << -1 << -1 << true << "" << QStringList{"", "0", "0", "0"};
    // With no disc read there is no checksum and no track to store: both stay "0" beside the typed
    // title and the complete-disc mark.
    QTest::newRow("nouveau CD par CD complet") << "MUET" << "Ma compilation" << 1 << -1 << false << ""
                                               << QStringList{"Ma compilation", "0", "0", "1"};
}

void TestMusiques::referenceDuCD()
{
    QFETCH(QString, film);
    QFETCH(QString, titre);
    QFETCH(int, complet);
    QFETCH(int, piste);
    QFETCH(bool, pasDeCD);
    QFETCH(QString, refus);
    QFETCH(QStringList, cd);
    // A path that does not exist stands for the absence of a drive, so the result is the same on a
    // machine that has one.
    qputenv("CINARIA_CDROM", QByteArray("/nonexistent/cdrom"));
    ouvreFilm(film);

    VisuMus f;
    cvtest::FormRunner r(&f);
    auto *complete = f.ctl<QCheckBox>(u"Check1");
    if (film == QLatin1String("DISQUE")) {
        QCOMPARE(f.ctl<QComboBox>(u"ComboMus")->currentText(), QStringLiteral("Bande originale"));
        QVERIFY(complete->isChecked());
        QCOMPARE(Forms::text(f.control(u"Label17")), QStringLiteral("12"));
        QCOMPARE(Forms::text(f.control(u"Label7")), QStringLiteral("40:00"));
    }
    {
        // This script lives in a block of its own, so that it is gone before the one for "Valider"
        // is set up and the two do not share their answers or their questions.
        Dialogues::Script s;
        s.repond(Dialogues::vbOK);
        r.click(QStringLiteral("Command2"));
        QCOMPARE(s.questions().first().texte, MessageSansLecteurCD);
    }
    if (titre != QLatin1String("="))
        f.ctl<QComboBox>(u"ComboMus")->setEditText(titre);
    // click() toggles the box, so it is used only when the state differs from the one wanted; -1
    // leaves the box alone.
    if (complet >= 0 && complete->isChecked() != (complet == 1))
        complete->click();
    if (piste >= 0)
        f.ctl<QSpinBox>(u"Label10")->setValue(piste);
    if (pasDeCD)
        r.click(QStringLiteral("Command8"));
    Dialogues::Script s;
    if (!refus.isEmpty())
        s.repond(Dialogues::vbOK);
    r.click(QStringLiteral("ButtonEx1"), 0);
    // A refusal keeps the window open for correction; without one, the window closes.
    QCOMPARE(f.isLoaded(), !refus.isEmpty());
    if (!refus.isEmpty())
        QCOMPARE(s.questions().first().texte, refus);
    // Columns 6 to 9 of `Ligne`: title, checksum, track, complete disc.
    QCOMPARE(Ligne(film).mid(6, 4), cd);
    // The variable belongs to the whole process and would otherwise still hold in the tests that
    // follow.
    qunsetenv("CINARIA_CDROM");
}

// "Annuler" stores nothing and puts the first file back, but keeps the "WMP" choice; the
// title-bar close does not write it.
void TestMusiques::annulerGardeLaFiche()
{
    {
        // The list is emptied and the box ticked before cancelling, so there is a change to drop
        // and a change to keep. The block destroys this form before the second one is built.
        VisuMus f;
        cvtest::FormRunner r(&f);
        r.click(QStringLiteral("ButtonEx2"), 1);
        f.ctl<QCheckBox>(u"Wmp1")->click();
        r.click(QStringLiteral("ButtonEx1"), 1);
        QVERIFY(!f.isLoaded());
    }
    QCOMPARE(Ligne(QStringLiteral("VISITEURS (LES)")).mid(0, 3), (QStringList{"Theme.mp3", "valse.wav", "final.wav"}));
    // The mark is still "avant", which shows that the row was not rewritten, not even with equal
    // values.
    QCOMPARE(Ligne(QStringLiteral("VISITEURS (LES)")).last(), QStringLiteral("avant"));
    QCOMPARE(FichierMusique, QStringLiteral("Theme.mp3"));
    QCOMPARE(RegistreVideotheque::LitValeur(RegistreVideotheque::CleReglages, QStringLiteral("WMP")), QStringLiteral("1"));
    VisuMus f;
    cvtest::FormRunner r(&f);
    QVERIFY(f.ctl<QCheckBox>(u"Wmp1")->isChecked());
    // The box is now unticked and the window closed from its title bar. The setting must stay "1",
    // which tells this way out from "Annuler".
    f.ctl<QCheckBox>(u"Wmp1")->click();
    f.unload(Forms::UnloadMode::ControlMenu);
    QCOMPARE(RegistreVideotheque::LitValeur(RegistreVideotheque::CleReglages, QStringLiteral("WMP")), QStringLiteral("1"));
}

// Rename and delete through the list's menu: the messages, the folder, the rows of both films.
void TestMusiques::renommageEtSuppression_data()
{
    QTest::addColumn<QString>("fichier");
    QTest::addColumn<QString>("action"); // the new name, or "suppr"
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("present"); // the file that must exist after
    QTest::addColumn<QStringList>("films"); // wavefic..wavefic3 of the current film, wavefic4 of AUTRE

    // The four names when nothing changes for the films: refused actions, and the renaming of
    // a.wav, which no film uses.
    const QStringList tels{"Theme.mp3", "valse.wav", "final.wav", "FINAL.WAV"};
    // A name typed without an extension takes that of the old file. Both films must follow, and
    // AUTRE's "FINAL.WAV" becomes "new song.wav" too, so uses are searched without regard to case.
    QTest::newRow("extension reprise") << "final.wav" << "new song" << "Fichier 'final.wav' renommé en 'new song.wav'"
                                       << "new song.wav" << QStringList{"Theme.mp3", "valse.wav", "new song.wav", "new song.wav"};
    QTest::newRow("autre extension") << "a.wav" << "a.mp3" << "Fichier 'a.wav' renommé en 'a.mp3'" << "a.mp3" << tels;
    // What follows the last point is taken as the extension, and "song" is not an accepted one, so
    // the file keeps its name.
    QTest::newRow("point mal placé") << "a.wav" << "new.song" << "Vérifiez l'extension du fichier !!!" << "a.wav" << tels;
    // "B.WAV" collides with b.wav although a file system that respects case would allow both.
    QTest::newRow("nom pris") << "a.wav" << "B.WAV" << "Ce fichier existe déjà !!!" << "a.wav" << tels;
    QTest::newRow("hors du dossier") << "a.wav" << "../a.wav"
                                     << "Le nom du fichier ne doit contenir ni dossier ni caractère spécial !!!" << "a.wav" << tels;
    // Another film's use blocks the deletion, even in the fourth slot and in another case. The row
    // below shows that use by the current film alone does not block it.
    QTest::newRow("suppression refusée") << "final.wav" << "suppr"
                                         << "Le fichier 'final.wav' est utilisé par le film 'AUTRE' : il n'est pas supprimé."
                                         << "final.wav" << tels;
    // The slots close up after the deletion: final.wav moves from the third to the second and the
    // third becomes empty. "a.wav" is here just a file that must survive.
    QTest::newRow("suppression du fichier du film") << "valse.wav" << "suppr" << "" << "a.wav"
                                                    << QStringList{"Theme.mp3", "final.wav", "", "FINAL.WAV"};
}

void TestMusiques::renommageEtSuppression()
{
    QFETCH(QString, fichier);
    QFETCH(QString, action);
    QFETCH(QString, message);
    QFETCH(QString, present);
    QFETCH(QStringList, films);

    VisuMus f;
    cvtest::FormRunner r(&f);
    QVERIFY(f.ChoisitFichier(fichier));
    Dialogues::Script s;
    if (!message.isEmpty())
        s.repond(Dialogues::vbOK);
    if (action == QLatin1String("suppr")) {
        QTest::keyClick(f.control(u"File1"), Qt::Key_Delete);
    } else {
        // The choice is queued before MenuXp opens the menu, so that the menu finds its answer
        // instead of waiting for a user.
        Forms::PopupMenu::Script menus({QStringLiteral("Renommer")});
        f.MenuXp(f.control(u"File1"), 4, 4);
        auto *texte = f.ctl<QLineEdit>(u"Text1");
        // The field is emptied by keys before typing; whatever it held would otherwise be mixed
        // with the new name.
        texte->selectAll();
        QTest::keyClick(texte, Qt::Key_Backspace);
        QTest::keyClicks(texte, action);
        r.click(QStringLiteral("Command30"));
    }
    // An accepted renaming also ends with a message, so the count is 1 there as well; the accepted
    // deletion is the one row with none.
    QCOMPARE(s.questions().size(), message.isEmpty() ? 0 : 1);
    if (!message.isEmpty())
        QCOMPARE(s.questions().first().texte, message);
    QVERIFY(QFileInfo::exists(RepMusiques + present));
    const QStringList ligne = Ligne(QStringLiteral("VISITEURS (LES)"));
    const auto autre = cvtest::Lignes(QStringLiteral("SELECT [wavefic4] FROM [movie] WHERE [titre] = 'AUTRE'"));
    // Three slots of the current film and the fourth of AUTRE, in the order of the `films` column.
    QCOMPARE((QStringList{ligne[0], ligne[1], ligne[2], autre.first().first()}), films);
    if (action == QLatin1String("suppr") && message.isEmpty()) {
        QVERIFY(!QFileInfo::exists(RepMusiques + fichier));
        QCOMPARE(f.ListeFilm(), (QStringList{"Theme.mp3", "final.wav"}));
        QCOMPARE(f.ctl<QListWidget>(u"File1")->currentItem()->text(), QStringLiteral("Theme.mp3")); // the one before it
    }
    // The base has been checked above; this checks that the open form's own list took the new name
    // too, in the same place.
    if (message.startsWith(QLatin1String("Fichier 'final")))
        QCOMPARE(f.ListeFilm().at(2), QStringLiteral("new song.wav"));
}

// The nearest name to the bare title, typed as the list's type-ahead would take it.
void TestMusiques::titreLePlusProche()
{
    VisuMus f;
    cvtest::FormRunner r(&f);
    Forms::PopupMenu::Script menus({QStringLiteral("Rechercher le titre au plus près")});
    f.MenuXp(f.control(u"File1"), 4, 4);
    // The script also records the menus it answered, which allows the number of entries to be
    // checked.
    QCOMPARE(menus.menus().first().size(), 6);
    // Without its article the title is "VISITEURS"; "visit.mid" shares its first five letters,
    // more than "valse.wav" does.
    QCOMPARE(f.ctl<QListWidget>(u"File1")->currentItem()->text(), QStringLiteral("visit.mid"));
    cvtest::GardeCapture(r.grab(), QStringLiteral("VisuMus"));
}

// What plays after each end, from the first entry played: a list of entries, "stop" at the end.
void TestMusiques::titreDeLaFenetre_data()
{
    QTest::addColumn<QString>("film");
    QTest::addColumn<QString>("titre");
    QTest::newRow("article put back in front") << "VISITEURS (LES)" << "Musiques pour 'LES VISITEURS'";
    QTest::newRow("no article") << "MUET" << "Musiques pour 'MUET'";
}

// The title bar names the film whose music is chosen.
void TestMusiques::titreDeLaFenetre()
{
    QFETCH(QString, film);
    QFETCH(QString, titre);
    ouvreFilm(film);
    VisuMus f;
    cvtest::FormRunner r(&f);
    QCOMPARE(f.caption(), titre);
    QCOMPARE(Forms::text(f.control(u"lblTitle")), titre);
    // The label must be at least as wide as its text needs, or the end of a long title would be
    // cut.
    QVERIFY(f.control(u"lblTitle")->width() >= f.control(u"lblTitle")->sizeHint().width());
    r.click(QStringLiteral("ButtonEx1"), 1);
}

// `depart` is the entry played first and `joues` the indexes heard, that one included. Rows that
// play without end list eight indexes, which is where the test's loop stops.
void TestMusiques::ordreDeLecture_data()
{
    QTest::addColumn<bool>("tous");
    QTest::addColumn<bool>("uneFois");
    QTest::addColumn<int>("depart");
    QTest::addColumn<QList<int>>("joues");

    QTest::newRow("tous une fois") << true << true << 0 << QList<int>{0, 1, 2};
    QTest::newRow("tous en continu") << true << false << 0 << QList<int>{0, 1, 2, 0, 1, 2, 0, 1};
    // The next index starts at 1 whatever entry was chosen first. After entry 2, the list
    // therefore goes on with 1, then 2, and ends there: 2, 1, 2.
    QTest::newRow("le troisième choisi d'abord") << true << true << 2 << QList<int>{2, 1, 2};
    QTest::newRow("sélectionné une fois") << false << true << 1 << QList<int>{1};
    QTest::newRow("sélectionné en continu") << false << false << 1 << QList<int>{1, 1, 1, 1, 1, 1, 1, 1};
}

// Runs FinDeMorceau as the player would at each end of a file, without any sound: the next index
// and the play request it returns are handed back to it in the following call.
void TestMusiques::ordreDeLecture()
{
    QFETCH(bool, tous);
    QFETCH(bool, uneFois);
    QFETCH(int, depart);
    QFETCH(QList<int>, joues);
    QList<int> vus{depart};
    int courant = depart, suivant = 1;
    bool demandee = true;
    // Eight entries are enough to see a list of three come round twice; without this bound,
    // continuous play would never leave the loop.
    while (vus.size() < 8) {
        const SuiteLecture s = FinDeMorceau(tous, uneFois, 3, suivant, demandee);
        demandee = s.lectureDemandee;
        if (s.action == SuiteLecture::Action::Arret)
            break;
        // An action that is neither a stop nor the playing of an index repeats the current entry,
        // so `courant` is kept.
        courant = s.action == SuiteLecture::Action::Joue ? s.index : courant;
        suivant = s.indexSuivant;
        vus << courant;
    }
    QCOMPARE(vus, joues);
}

// One music file: the user's option of the whole list is left as it is.
void TestMusiques::lecteurUnSeulFichier()
{
    RegistreVideotheque::EcritValeur(RegistreVideotheque::CleReglages, QStringLiteral("VarAudio1"), QStringLiteral("1"));
    RegistreVideotheque::EcritValeur(RegistreVideotheque::CleReglages, QStringLiteral("VarAudio2"), QStringLiteral("0"));
    ouvreFilm(QStringLiteral("AUTRE"));
    FichierMusique = QStringLiteral("partage.wav");
    // Allocated by hand so that this player can be destroyed before another collection is opened,
    // and the pointer used again for the second one.
    auto *f = new frmmus;
    {
        cvtest::FormRunner r(f);
        // Slots one and four are filled; the empty ones between them leave no entry in the list.
        QCOMPARE(f->Liste(), (QStringList{"partage.wav", "FINAL.WAV"}));
        QVERIFY(f->ctl<QRadioButton>(u"Option1", 0)->isChecked());
        QVERIFY(f->ctl<QRadioButton>(u"Option2", 1)->isChecked());
        // AUTRE has no CD reference, so the disc's play button is disabled.
        QVERIFY(!f->control(u"Command2")->isEnabled());
        r.click(QStringLiteral("ButtonEx1"), 0);
    }
    delete f;
    QCOMPARE(RegistreVideotheque::LitValeur(RegistreVideotheque::CleReglages, QStringLiteral("VarAudio1")), QStringLiteral("1"));

    // The second half uses a film with one file. There the form picks the selected file by itself,
    // and closing stores "0" for the whole-list choice.
    cvtest::OuvreCollection([](cvtest::BaseBuilder &b) { b.film(QStringLiteral("SEUL"), {{"wavefic", "a.wav"}}); },
                            QStringLiteral("SEUL"));
    ouvreFilm(QStringLiteral("SEUL"));
    f = new frmmus;
    {
        cvtest::FormRunner r(f);
        QCOMPARE(f->Liste(), QStringList{"a.wav"});
        QCOMPARE(Forms::text(f->control(u"SSFrame4")), QStringLiteral("Musique"));
        // With one file the next index is 0, the same file again; with three it starts at 1.
        QCOMPARE(f->IndexSuivant(), 0);
        // A single file: the selected file is what plays, and that choice is kept.
        QVERIFY(f->ctl<QRadioButton>(u"Option1", 1)->isChecked());
        QVERIFY(!MusiqueTousFichiers);
        // Changed by hand before closing, to see that this option is saved separately: "1" is
        // expected for it below.
        f->ctl<QRadioButton>(u"Option2", 0)->click();
        r.click(QStringLiteral("ButtonEx1"), 0);
        QVERIFY(!f->isLoaded());
    }
    delete f;
    QCOMPARE(RegistreVideotheque::LitValeur(RegistreVideotheque::CleReglages, QStringLiteral("VarAudio1")), QStringLiteral("0"));
    QCOMPARE(RegistreVideotheque::LitValeur(RegistreVideotheque::CleReglages, QStringLiteral("VarAudio2")), QStringLiteral("1"));
}

// Three files: the end of each file opens the next one in order; the stop button goes back to
// the first; a missing first file is told at activation; a file the player refuses is told
// when play is pressed (MIDI, or no sound device here).
void TestMusiques::lecteurListeEtArret()
{
    frmmus f;
    cvtest::FormRunner r(&f);
    QCOMPARE(f.Liste(), (QStringList{"Theme.mp3", "valse.wav", "final.wav"}));
    QCOMPARE(Forms::text(f.control(u"SSFrame4")), QStringLiteral("Liste des 3 Musiques"));
    QVERIFY(f.caption().contains(QStringLiteral("' LES VISITEURS'")) || f.caption().contains(QStringLiteral("VISITEURS")));
    QCOMPARE(f.IndexSuivant(), 1);
    QVERIFY(f.control(u"ButtonEx1", 1)->isEnabled());
    QVERIFY(!BruitageActif);
    cvtest::GardeCapture(r.grab(), QStringLiteral("frmmus"));
    r.click(QStringLiteral("Arret1"));
    QCOMPARE(Forms::text(f.control(u"Label5")), QStringLiteral("0:00"));
    QCOMPARE(f.ctl<QComboBox>(u"Combo1")->currentIndex(), 0);
    QVERIFY(!MusiqueJoue);
    // Depends on the machine: this part runs only where the player has already reported an error
    // for the file. Pressing play must then give one message and leave no trace of a playing
    // state.
    if (!f.lecteur()->derniereErreur().isEmpty()) {
        Dialogues::Script s;
        s.repond(Dialogues::vbOK);
        r.click(QStringLiteral("Lecture1"));
        QCOMPARE(s.questions().size(), 1);
        QVERIFY(!f.LectureDemandee());
        QVERIFY(!MusiqueJoue);
    }
    r.click(QStringLiteral("ButtonEx1"), 0);
    QVERIFY(!f.isLoaded());
    // The setting was cleared in init(), so this "1" is the default for a film with several files,
    // written at closing.
    QCOMPARE(RegistreVideotheque::LitValeur(RegistreVideotheque::CleReglages, QStringLiteral("VarAudio1")), QStringLiteral("1"));

    // The film still names the file, which is no longer in the folder.
    QFile::remove(RepMusiques + QStringLiteral("Theme.mp3"));
    frmmus g;
    // Set up before the runner shows the form, because the message comes at activation and not
    // from a click. For the same reason the count is polled just below.
    Dialogues::Script s;
    s.repond(Dialogues::vbOK);
    cvtest::FormRunner r2(&g);
    QTRY_COMPARE(s.questions().size(), 1);
    QCOMPARE(s.questions().first().texte, QStringLiteral("Fichier introuvable !"));
    QVERIFY(!g.control(u"ButtonEx1", 1)->isEnabled());
}

// Names stored on a system that ignores case: the player opens the file of that folder whose
// name differs only in case, and finds nothing missing.
void TestMusiques::nomsDUneAutreCasse()
{
    // The stored names stay as they were; the files on disk alone change case, so an exact
    // comparison no longer finds them.
    QVERIFY(QFile::rename(RepMusiques + QStringLiteral("Theme.mp3"), RepMusiques + QStringLiteral("THEME.MP3")));
    QVERIFY(QFile::rename(RepMusiques + QStringLiteral("valse.wav"), RepMusiques + QStringLiteral("Valse.WAV")));
    frmmus f;
    cvtest::FormRunner r(&f);
    // The list goes on showing the stored spelling; the spelling found on disk matters for opening
    // the files, checked below.
    QCOMPARE(f.Liste(), (QStringList{"Theme.mp3", "valse.wav", "final.wav"}));
    QVERIFY(f.control(u"ButtonEx1", 1)->isEnabled());
    // Five values, one per slot. The three empty ones add nothing, and the two others come back as
    // full paths in the case the files have on disk.
    const auto fichiers = FichiersMusiqueFilm({cv::Value(QStringLiteral("Theme.mp3")), cv::Value(QStringLiteral("valse.wav")),
                                               cv::Value(), cv::Value(), cv::Value()},
                                              RepMusiques);
    QVERIFY(fichiers.has_value());
    QCOMPARE(*fichiers, (QStringList{RepMusiques + QStringLiteral("THEME.MP3"), RepMusiques + QStringLiteral("Valse.WAV")}));
}

// The picture beside the player shows the type of the file chosen in the list, drawn apart
// for each type (not the program's fallback picture).
void TestMusiques::iconeDuType_data()
{
    // `entree` is an index in the player's list, which follows the slots: 0 is Theme.mp3, 1
    // valse.wav, 2 final.wav.
    QTest::addColumn<int>("entree");
    QTest::addColumn<QString>("icone");
    QTest::addColumn<QString>("autre"); // an icon it must not be
    QTest::newRow("mp3") << 0 << "mp3" << "wav";
    QTest::newRow("wav") << 1 << "wav" << "mp3";
    QTest::newRow("troisième, un wav") << 2 << "wav" << "mid";
}

void TestMusiques::iconeDuType()
{
    QFETCH(int, entree);
    QFETCH(QString, icone);
    QFETCH(QString, autre);
    frmmus f;
    cvtest::FormRunner r(&f);
    Q_EMIT f.ctl<QComboBox>(u"Combo1")->activated(entree);
    const QImage montree = f.ctl<Forms::PictureBox>(u"Image1")->picture().toImage();
    QCOMPARE(montree, Forms::Icons().icon(icone).toImage());
    // Two types could share one drawing and the check above would still pass; this one proves that
    // they are drawn apart.
    QVERIFY(montree != Forms::Icons().icon(autre).toImage());
    QVERIFY(montree != Forms::Icons().fallback().toImage());
    QVERIFY(f.ctl<Forms::PictureBox>(u"Image4")->picture().toImage() == Forms::Icons().icon(QStringLiteral("cd1")).toImage());
}

// The audio CD plays in the program's player, track by track: without a drive the window says
// so; a drive that holds no audio disc (here a file named as the drive) is told once, and the
// CD picture, which turned meanwhile, stops with the music state.
void TestMusiques::disqueParLeLecteur_data()
{
    QTest::addColumn<bool>("lecteurCD");
    QTest::addColumn<bool>("complet");
    QTest::newRow("sans lecteur") << false << true;
    QTest::newRow("disque entier illisible") << true << true;
    QTest::newRow("une piste illisible") << true << false;
}

void TestMusiques::disqueParLeLecteur()
{
    QFETCH(bool, lecteurCD);
    QFETCH(bool, complet);
    QTemporaryDir bin;
    QVERIFY(bin.isValid());
    const QString lecteurDisque = bin.filePath(QStringLiteral("cdrom"));
    // Opening for writing is enough to create the empty file: the path then exists, as a drive
    // would, but no disc can be read from it. Without it the same path stands for a missing drive.
    if (lecteurCD)
        QFile(lecteurDisque).open(QIODevice::WriteOnly);
    // Set before the form is built, in the encoding the system uses for file names.
    qputenv("CINARIA_CDROM", QFile::encodeName(lecteurDisque));
    ouvreFilm(QStringLiteral("DISQUE"));

    const QImage cd1 = Forms::Icons().icon(QStringLiteral("cd1")).toImage();
    const QImage cd2 = Forms::Icons().icon(QStringLiteral("cd2")).toImage();
    // If the two pictures were the same, finding `cd1` at the end would not show that the turning
    // had stopped.
    QVERIFY(cd1 != cd2);
    {
        frmmus f;
        cvtest::FormRunner r(&f);
        auto *image = f.ctl<Forms::PictureBox>(u"Image4");
        f.ctl<QCheckBox>(u"Check1")->setChecked(complet);
        // Read before the start, because the label then changes to the track being played.
        const QString piste = Forms::text(f.control(u"Label9"));
        // The spy is connected before the click, so that an end signalled at once is not missed.
        QSignalSpy fini(f.disque(), &LectureDisque::fini);
        Dialogues::Script script;
        script.repond(Dialogues::vbOK);
        r.click(QStringLiteral("Command2"));
        if (!lecteurCD) {
            QCOMPARE(script.questions().size(), 1);
            QCOMPARE(script.questions().first().texte, MessageSansLecteurCD);
            QVERIFY(!f.disque()->enCours());
            QVERIFY(!MusiqueJoue);
            QCOMPARE(image->picture().toImage(), cd1);
        } else {
            // The disc starts in the program's player, on the track asked for.
            QCOMPARE(f.disque()->lecteur()->fichier(), QStringLiteral("cdda://") + lecteurDisque);
            // The whole disc starts at track 1 whatever track is stored. A single track starts at
            // the number displayed, or at 1 if the label holds 0 or no number.
            QCOMPARE(f.disque()->piste(), complet ? 1 : qMax(1, piste.toInt()));
            QCOMPARE(Forms::text(f.control(u"Label9")), QString::number(f.disque()->piste()));
            // The failure is reported later by the player, so the end is waited for, up to 15
            // seconds, and then the message.
            QTRY_COMPARE_WITH_TIMEOUT(fini.size(), 1, 15000);
            QTRY_COMPARE(script.questions().size(), 1);
            QCOMPARE(script.questions().first().texte, MessageDisqueIllisible(lecteurDisque));
            QVERIFY(!f.disque()->enCours());
            QVERIFY(!MusiqueJoue);
            QCOMPARE(image->picture().toImage(), cd1);
            // The track's times stay at their start.
            for (const char16_t *n : {u"Label11", u"Label7", u"Label13"})
                QCOMPARE(Forms::text(f.control(n)), QStringLiteral("00:00"));
            QCOMPARE(f.ctl<Forms::TextProgressBar>(u"Bar2")->value(), 0);
            // Leaves time for a second message: one failure must be told once, and not again for a
            // following track.
            QTest::qWait(300);
            QCOMPARE(script.questions().size(), 1);
        }
    }
    qunsetenv("CINARIA_CDROM");
}

// The whole disc plays on at the end of each track until its last; one track stops at its end.
void TestMusiques::pisteSuivante_data()
{
    // 0 in `suivante` means that nothing more is to be played; tracks are counted from 1.
    QTest::addColumn<int>("piste");
    QTest::addColumn<int>("pistes");
    QTest::addColumn<bool>("complet");
    QTest::addColumn<int>("suivante");
    QTest::newRow("disque entier") << 3 << 12 << true << 4;
    QTest::newRow("dernière piste") << 12 << 12 << true << 0;
    QTest::newRow("une piste") << 5 << 12 << false << 0;
    // With the number of tracks unknown (0), play stops after the current one even for the whole
    // disc, because no later track is known to exist.
    QTest::newRow("sommaire inconnu") << 1 << 0 << true << 0;
}

void TestMusiques::pisteSuivante()
{
    QFETCH(int, piste);
    QFETCH(int, pistes);
    QFETCH(bool, complet);
    QFETCH(int, suivante);
    QCOMPARE(PisteSuivante(piste, pistes, complet), suivante);
}

// The generated moc code comes in after the class because it needs its full definition. The two
// members defined further down are declared in the class, so they are part of the test all the
// same.
CV_TEST_MAIN(TestMusiques)
#include "tst_musiques.moc"

// Each row: a music file and its length in samples; the player shows its whole seconds, the
// part of a second left over never rounded up, as soon as the file is chosen and after play.
void TestMusiques::secondesEntieres_data()
{
    // The columns choose how the file is made: encoder options if `lame` is filled, else bare
    // frames if `trames` is above 0, else a WAV file of `ms` milliseconds.
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("lame"); // the encoder's options; empty: frames written here
    QTest::addColumn<int>("trames"); // MP3 frames; 0: a WAV file of `ms`
    QTest::addColumn<int>("ms");
    QTest::addColumn<QString>("duree");
    QTest::newRow("MP3 of 7.03 s") << QStringLiteral("sept.mp3") << QString() << 269 << 0 << QStringLiteral("00:07");
    // 2331 * 1152 / 44100 = 60.89 s. Rounding would show 01:01, and the minute must carry into its
    // own field.
    QTest::newRow("MP3 of 1 min 0.9 s") << QStringLiteral("minute.mp3") << QString() << 2331 << 0 << QStringLiteral("01:00");
    QTest::newRow("MP3 of 7.03 s, encoded") << QStringLiteral("sept.mp3") << QStringLiteral("-b 128") << 0 << 7030
                                            << QStringLiteral("00:07");
    QTest::newRow("MP3 of 7.03 s, variable rate") << QStringLiteral("sept.mp3") << QStringLiteral("-V 2") << 0 << 7030
                                                  << QStringLiteral("00:07");
    // Without the encoder's header the library guesses the length from the first frames' rate.
    QTest::newRow("MP3 of 7.03 s, variable rate, no header frame")
        << QStringLiteral("sept.mp3") << QStringLiteral("-t -V 6") << 0 << 7030 << QStringLiteral("00:07");
    QTest::newRow("MP3 of 7.03 s, constant rate, no header frame")
        << QStringLiteral("sept.mp3") << QStringLiteral("-t -b 128") << 0 << 7030 << QStringLiteral("00:07");
    // The padding puts some 60000 bytes before the sound. Counted as sound at 128 kbit/s they
    // would add 3.75 s, so a length taken from the whole file size would not give 00:07.
    QTest::newRow("MP3 of 7.03 s after a large tag")
        << QStringLiteral("sept.mp3") << QStringLiteral("-b 128 --add-id3v2 --pad-id3v2-size 60000") << 0 << 7030
        << QStringLiteral("00:07");
    // At 22.05 kHz a layer III frame holds 576 samples, not 1152; counting with the larger number
    // would double the length.
    QTest::newRow("MP3 of 7.03 s, 22 kHz mono") << QStringLiteral("sept.mp3") << QStringLiteral("-m m -b 32 --resample 22.05")
                                                << 0 << 7030 << QStringLiteral("00:07");
    QTest::newRow("MP3 of 1 min 0.9 s, variable rate, no header frame")
        << QStringLiteral("minute.mp3") << QStringLiteral("-t -V 6") << 0 << 60900 << QStringLiteral("01:00");
    // The closest case to the next second: 7990 ms must still show 00:07.
    QTest::newRow("WAV of 7.99 s") << QStringLiteral("presque.wav") << QString() << 0 << 7990 << QStringLiteral("00:07");
}

void TestMusiques::secondesEntieres()
{
    QFETCH(QString, nom);
    QFETCH(QString, lame);
    QFETCH(int, trames);
    QFETCH(int, ms);
    QFETCH(QString, duree);
    if (!lame.isEmpty()) {
        // A 44.1 kHz stereo tone of `ms` given to the encoder, which writes its own header
        // frame (frame count, encoder delay) as a ripped file has.
        const QString lameExe = QStandardPaths::findExecutable(QStringLiteral("lame"));
        // Skips this row alone; those that need no encoder still run.
        if (lameExe.isEmpty())
            QSKIP("the MP3 encoder lame is not installed (tools/deps.sh installs it)");
        // Holds the source WAV and is removed at the end of this branch. The MP3 is written to the
        // music folder, so it outlasts it.
        QTemporaryDir dossier;
        const QString wav = dossier.filePath(QStringLiteral("ton.wav"));
        {
            // The product is made in 64 bits: for 60900 ms it reaches 2685690000, more than a
            // 32-bit int can hold. The quotient fits again.
            const int n = int(qint64(ms) * 44100 / 1000);
            QByteArray d;
            QDataStream s(&d, QIODevice::WriteOnly);
            s.setByteOrder(QDataStream::LittleEndian);
            s.writeRawData("RIFF", 4);
            // A stereo sample of 16 bits takes 4 bytes, hence the 4 * n here and in the data
            // chunk.
            s << quint32(36 + 4 * n);
            s.writeRawData("WAVEfmt ", 8);
            s << quint32(16) << quint16(1) << quint16(2) << quint32(44100) << quint32(44100 * 4) << quint16(4) << quint16(16);
            s.writeRawData("data", 4);
            s << quint32(4 * n);
            for (int i = 0; i < n; ++i) {
                // The step of 0.05 radian per sample makes a tone of about 350 Hz, and 8000 stays
                // far below the 16-bit limit of 32767. Both channels get the same value.
                const auto v = qint16(8000 * std::sin(i * 0.05));
                s << v << v;
            }
            // The file is closed when the block ends. The encoder starts after that and so finds
            // all the bytes written.
            QFile f(wav);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(d);
        }
        // The encoder expects its options first, then the source, then the result. The options are
        // split at blanks, so one that contains a blank cannot be given in the table.
        QStringList arguments{QStringLiteral("--quiet")};
        arguments << lame.split(QLatin1Char(' '), Qt::SkipEmptyParts) << wav << QDir(RepMusiques).filePath(nom);
        // execute() waits for the encoder to end, and gives a negative value if it cannot start or
        // crashes, so 0 covers both the start and the result.
        QCOMPARE(QProcess::execute(lameExe, arguments), 0);
    } else if (trames > 0) {
        EcritMp3(nom, trames);
    } else {
        EcritWav(nom, ms);
    }
    cvtest::OuvreCollection([&](cvtest::BaseBuilder &b) { b.film(QStringLiteral("DUREE"), {{"wavefic", nom}}); },
                            QStringLiteral("DUREE"));
    ouvreFilm(QStringLiteral("DUREE"));
    frmmus f;
    cvtest::FormRunner r(&f);
    // The length is 0 until the file has been examined. Waiting for it first separates a file that
    // is never read from one whose length is shown wrongly.
    QTRY_VERIFY_WITH_TIMEOUT(f.lecteur()->duree() > 0, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(Forms::text(f.control(u"Label3")), duree, 10000);
}
