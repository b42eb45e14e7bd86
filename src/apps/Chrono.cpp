#include "Chrono.h"

#include "Form2.h"
#include "FrmMnu1.h"
#include "Videotheque.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QPointer>
#include <QTimer>

#include <memory>
#include <utility>

namespace Chrono {

namespace {

class Chronometre : public QObject
{
public:
    Chronometre(const QString &fichier, bool quitte, bool arrets)
        : QObject(qApp), m_fichier(fichier), m_quitte(quitte), m_arrets(arrets)
    {
        // A short poll: the figures are read to within its period.
        m_minuterie.setInterval(2);
        connect(&m_minuterie, &QTimer::timeout, this, [this] { etape(); });
        m_minuterie.start();
    }

protected:
    bool eventFilter(QObject *objet, QEvent *e) override
    {
        if (e->type() == QEvent::Paint && !m_peinte && qobject_cast<Form2 *>(objet)) {
            m_peinte = true;
            // Stamped once the whole paint pass has run.
            QTimer::singleShot(0, this, [this] {
                note(QStringLiteral("fiche"), Videotheque::TitreEnCours);
                qApp->removeEventFilter(this);
                if (m_arrets)
                    guetteArrets();
                if (m_quitte)
                    quitteAuRepos();
            });
        }
        return false;
    }

private:
    // Polled until the start menu says it is ready, then "Films" is pressed.
    void etape()
    {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *menu = qobject_cast<Videotheque::frmMnu1 *>(w);
            if (!menu || !menu->isVisible() || !menu->MenuPret)
                continue;
            note(QStringLiteral("menu"));
            m_minuterie.stop();
            qApp->installEventFilter(this);
            note(QStringLiteral("films"));
            m_menu = menu;
            menu->Btn1_Click(0); // what a click on "Films" does
            return;
        }
    }

    // Once the counts are in and the program idle a moment, "Quitter" is pressed.
    void quitteAuRepos()
    {
        Form2::AttendsCompteurs();
        QTimer::singleShot(1000, this, [this] {
            if (!m_menu)
                return;
            note(QStringLiteral("quitte"));
            m_menu->Btn1_Click(3); // what a click on "Quitter" does
        });
    }

    // For 3 s after the first film, the longest time the thread took to come back to a
    // 5 ms timer beyond its period: what a click waited at worst.
    void guetteArrets()
    {
        auto *tic = new QTimer(this);
        tic->setTimerType(Qt::PreciseTimer);
        tic->setInterval(5);
        auto depuis = std::make_shared<QElapsedTimer>();
        depuis->start();
        auto dernier = std::make_shared<qint64>(0);
        auto pire = std::make_shared<std::pair<qint64, qint64>>(0, 0); // ms late, ms after the first film
        connect(tic, &QTimer::timeout, this, [this, tic, depuis, dernier, pire] {
            const qint64 maintenant = depuis->elapsed();
            if (maintenant - *dernier - 5 > pire->first)
                *pire = {maintenant - *dernier - 5, maintenant};
            *dernier = maintenant;
            if (maintenant < 3000)
                return;
            tic->stop();
            tic->deleteLater();
            note(QStringLiteral("arret"), QStringLiteral("%1 %2").arg(pire->first).arg(pire->second));
        });
        tic->start();
    }

    void note(const QString &quoi, const QString &detail = {})
    {
        QFile f(m_fichier);
        if (!f.open(QIODevice::Append | QIODevice::Text))
            return;
        const QString ligne = quoi + u' ' + QString::number(QDateTime::currentMSecsSinceEpoch())
                              + (detail.isEmpty() ? QString() : u' ' + detail) + u'\n';
        f.write(ligne.toUtf8());
    }

    QString m_fichier;
    bool m_quitte;
    bool m_arrets;
    QTimer m_minuterie;
    bool m_peinte = false;
    QPointer<Videotheque::frmMnu1> m_menu;
};

} // namespace

void Installe()
{
    const QString fichier = qEnvironmentVariable("CINARIA_CHRONO");
    if (!fichier.isEmpty())
        new Chronometre(fichier, qEnvironmentVariableIsSet("CINARIA_CHRONO_QUITTE"), // owned by the application
                        qEnvironmentVariableIsSet("CINARIA_CHRONO_ARRETS"));
}

} // namespace Chrono
