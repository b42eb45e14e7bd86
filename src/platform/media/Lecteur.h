#pragma once

#include "Media.h"

#include <QList>
#include <QObject>
#include <QSize>
#include <QString>
#include <QStringList>

#include <atomic>
#include <optional>

class QProcess;

struct libvlc_media_player_t;
struct libvlc_media_t;
struct libvlc_event_t;

namespace Media {

// A player over libVLC: a playlist of media addresses (files of the disk, web addresses, the
// video site's links through the player's playlist scripts, "cdda://" for the audio CD), one
// of them open at a time; play, pause, stop, position, volume. Failures (a missing file, no
// sound device for sound-only playback, something the library cannot read) are reported by
// the result and by erreur(), once per item opened, never thrown. The library's news (its own
// threads) reach the object on its thread, through its event loop.
class Lecteur : public QObject
{
    Q_OBJECT
public:
    // `sonSeul`: sound-only playback, refused when there is no sound device; a video plays
    // silently instead.
    explicit Lecteur(bool sonSeul, QObject *parent = nullptr);
    ~Lecteur() override;

    // The playlist. An item is an address (or a path of the disk), an optional name, and
    // options of the library for that item (":cdda-track=3"). ajoute() gives the item's number.
    // With `lienPartage`, the address is a video site's link: when the library cannot open it,
    // the address of its stream is asked of the tool "yt-dlp" found on the PATH (within
    // delaiOutilFlux()) and that stream plays in its place; the tool's absence or failure is told
    // in French, once, instead of the unreadable address's message.
    int ajoute(const QString &adresse, const QString &nom = {}, const QStringList &options = {},
               bool lienPartage = false);
    int nbElements() const { return int(m_elements.size()); }
    QString nomElement(int i) const { return i >= 0 && i < nbElements() ? m_elements.at(i).nom : QString(); }
    // Opens item `i` and plays it; false (and erreur()) when it is refused.
    bool joueElement(int i);
    // Stops and empties the list.
    void videListe();
    // The item open, -1 before any.
    int elementCourant() const { return m_courant; }

    // One file or address instead of the list: the list becomes that item alone, open and not
    // playing; false (and erreur()) when it is refused. An empty text closes what was open.
    bool ouvre(const QString &adresse, const QStringList &options = {}, bool lienPartage = false);
    // How long the tool may take to give a stream's address.
    void setDelaiOutilFlux(int ms) { m_delaiOutilMs = qMax(1, ms); }
    int delaiOutilFlux() const { return m_delaiOutilMs; }
    // The tool at work for the item open.
    bool outilEnCours() const { return m_outil != nullptr; }
    // Plays the open item (the list's first when none is open).
    void joue();
    void pause();
    void arrete();

    // The address open.
    QString fichier() const { return m_fichier; }
    EtatLecture etat() const { return m_etat; }
    qint64 position() const;
    qint64 duree() const;
    void setPosition(qint64 ms);
    int volume() const { return m_volume; }
    void setVolume(int pourcent); // 0 to 100
    QString derniereErreur() const { return m_erreur; }

    // The X window the pictures are drawn in (0: none; the pictures are then not shown).
    void setFenetre(quint64 fenetre);
    // The item playing starts again where it was, its pictures drawn anew in the window (after
    // the window went over the screen or back: a window manager leaves the library's picture
    // where it was). A paused item shows its picture at its place and stays paused; meanwhile
    // position() and etat() are those it had.
    void relanceImage();
    // A paused item's picture drawn again (its window was covered or moved meanwhile: the
    // library draws a paused picture once).
    void redessineImage();
    // The picture size of the video open, from the pictures shown or from what the media
    // describes; an empty size while neither is known.
    QSize tailleVideo() const;
    // The media library could start: without it nothing plays (MessageSansModule).
    bool disponible() const { return m_player != nullptr; }

Q_SIGNALS:
    void etatChange(Media::EtatLecture etat);
    void positionChange(qint64 ms);
    void dureeChange(qint64 ms);
    void erreur(const QString &message);
    void finDeLecture();

private:
    struct Element
    {
        QString adresse;
        QString nom;
        QStringList options;
        bool lienPartage = false;
    };
    // The video site's link the library could not open: its stream asked of the tool.
    void resoutFlux();
    void arreteOutil();
    void joueFlux(const QString &adresse);
    bool ouvreElement(int i);
    // The length of a file of the disk, read by the library beside the playing (even when the
    // file is refused for want of a sound device), told by dureeChange.
    void lisDuree(const QString &chemin);
    void lacheDuree();
    void signale(const QString &message);
    // The one message of an item the media library cannot play, told once per item opened.
    void signaleIllisible();
    void changeEtat(EtatLecture e);
    // Stops the library's player; its news from before are dropped.
    void stoppe();
    static void evenement(const libvlc_event_t *e, void *donnees);
    void recoit(int type, qint64 valeur, quint64 generation);

    bool m_sonSeul;
    libvlc_media_player_t *m_player = nullptr;
    QList<Element> m_elements;
    int m_courant = -1;
    QString m_fichier;
    QString m_erreur;
    bool m_illisibleSignale = false;
    bool m_fluxVu = false; // the item open gave the library a stream it decodes
    EtatLecture m_etat = EtatLecture::Arrete;
    int m_volume = 100;
    quint64 m_fenetre = 0;
    // News of an item already left behind are dropped.
    std::atomic<quint64> m_generation{0};
    libvlc_media_t *m_mediaDuree = nullptr; // the file whose length is being read
    QProcess *m_outil = nullptr; // child: the tool asked for the stream of the item open
    bool m_fluxDonne = false; // the item open plays the stream the tool gave
    int m_delaiOutilMs = 20000;
    qint64 m_dureeMedia = 0; // the length read, 0 while unknown
    qint64 m_dureeTrames = 0; // an MP3's length counted from its frames: it wins over the library's
    // A relaunch under way: the place to go back to once the library plays again, and whether
    // the item pauses there once its picture is drawn (silent until then).
    struct Reprise
    {
        qint64 ms = 0;
        bool enPause = false;
        bool placee = false; // the library was sent back to `ms`
    };
    std::optional<Reprise> m_reprise;
    void finitReprise();
};

} // namespace Media
