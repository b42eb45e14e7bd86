/*
 * Clears a file's write bits in the constructor and restores them in the destructor. For the
 * super-user the bits alone would stop nothing, so two capabilities also leave the effective set
 * and are put back before the permissions. refusee tries a real open to tell whether this took
 * effect.
 */
#include "EcritureRefusee.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace cvtest {

namespace {

// The override capabilities of the super-user: writing and searching past the permission bits.
constexpr quint32 Contournements = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);

bool litCapacites(__user_cap_data_struct (&donnees)[2])
{
    // Version 3 spreads the capabilities over two 32-bit blocks, hence the array of two; pid 0
    // means the calling thread.
    __user_cap_header_struct entete{_LINUX_CAPABILITY_VERSION_3, 0};
    return ::syscall(SYS_capget, &entete, donnees) == 0;
}

bool ecritCapacites(__user_cap_data_struct (&donnees)[2])
{
    __user_cap_header_struct entete{_LINUX_CAPABILITY_VERSION_3, 0};
    return ::syscall(SYS_capset, &entete, donnees) == 0;
}

} // namespace

EcritureRefusee::EcritureRefusee(const QString &chemin) : m_chemin(chemin), m_permissions(QFile::permissions(chemin))
{
    QFile::setPermissions(m_chemin, m_permissions & ~(QFileDevice::WriteOwner | QFileDevice::WriteUser |
                                                        QFileDevice::WriteGroup | QFileDevice::WriteOther));
    __user_cap_data_struct donnees[2]{};
    if (::geteuid() == 0 && litCapacites(donnees) && (donnees[0].effective & Contournements) != 0) {
        m_effectives = {donnees[0].effective, donnees[1].effective};
        // The permitted set is written back unchanged, which is what lets the destructor raise
        // these bits again.
        donnees[0].effective &= ~Contournements;
        m_capacitesRendues = ecritCapacites(donnees);
    }
}

EcritureRefusee::~EcritureRefusee()
{
    if (m_capacitesRendues) {
        __user_cap_data_struct donnees[2]{};
        if (litCapacites(donnees)) {
            donnees[0].effective = m_effectives[0];
            donnees[1].effective = m_effectives[1];
            ecritCapacites(donnees);
        }
    }
    QFile::setPermissions(m_chemin, m_permissions);
}

bool EcritureRefusee::refusee() const
{
    QFile f(m_chemin);
    // ReadWrite, because WriteOnly alone would empty the file if the open succeeded.
    return !f.open(QIODevice::ReadWrite);
}

} // namespace cvtest
