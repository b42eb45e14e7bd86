/*
 * Puts a pass-through layer between SQLite and its default file system, so that each xWrite is
 * counted and a chosen one is replaced by SIGKILL. InstalleCoupure registers Couche as the
 * default; SQLite then calls xOpen, which opens the real file and hands back Methodes, and later
 * calls on that file are forwarded to the real methods. The counter is process-wide, so writes to
 * different files add up in one number. Installation has to come before the base is opened, since
 * a connection keeps the layer it was opened with.
 */
#include "CrashVfs.h"

#include <sqlite3.h>

#include <csignal>

namespace cvtest {

namespace {

sqlite3_vfs *Reel = nullptr;
sqlite3_vfs Couche;
sqlite3_io_methods Methodes;
long Ecritures = 0;
long TueAvant = 0;

// SQLite only holds a sqlite3_file pointer, which reel() casts back to this type, so base has to
// stay the first member.
struct Fichier
{
    sqlite3_file base;
    sqlite3_file *reel;
};

sqlite3_file *reel(sqlite3_file *f) { return reinterpret_cast<Fichier *>(f)->reel; }

int xClose(sqlite3_file *f) { return reel(f)->pMethods->xClose(reel(f)); }
int xRead(sqlite3_file *f, void *p, int n, sqlite3_int64 o) { return reel(f)->pMethods->xRead(reel(f), p, n, o); }
int xWrite(sqlite3_file *f, const void *p, int n, sqlite3_int64 o)
{
    // The count rises before the write: with TueAvant at 3, two writes reach the real file and the
    // third does not. The first value compared is 1, so 0 never matches. Truncations, syncs and
    // shared-memory calls are not counted.
    if (++Ecritures == TueAvant)
        std::raise(SIGKILL);
    return reel(f)->pMethods->xWrite(reel(f), p, n, o);
}
int xTruncate(sqlite3_file *f, sqlite3_int64 n) { return reel(f)->pMethods->xTruncate(reel(f), n); }
int xSync(sqlite3_file *f, int flags) { return reel(f)->pMethods->xSync(reel(f), flags); }
int xFileSize(sqlite3_file *f, sqlite3_int64 *n) { return reel(f)->pMethods->xFileSize(reel(f), n); }
int xLock(sqlite3_file *f, int l) { return reel(f)->pMethods->xLock(reel(f), l); }
int xUnlock(sqlite3_file *f, int l) { return reel(f)->pMethods->xUnlock(reel(f), l); }
int xCheckReservedLock(sqlite3_file *f, int *r) { return reel(f)->pMethods->xCheckReservedLock(reel(f), r); }
int xFileControl(sqlite3_file *f, int op, void *a) { return reel(f)->pMethods->xFileControl(reel(f), op, a); }
int xSectorSize(sqlite3_file *f) { return reel(f)->pMethods->xSectorSize(reel(f)); }
int xDeviceCharacteristics(sqlite3_file *f) { return reel(f)->pMethods->xDeviceCharacteristics(reel(f)); }
int xShmMap(sqlite3_file *f, int i, int s, int e, void volatile **p) { return reel(f)->pMethods->xShmMap(reel(f), i, s, e, p); }
int xShmLock(sqlite3_file *f, int o, int n, int fl) { return reel(f)->pMethods->xShmLock(reel(f), o, n, fl); }
void xShmBarrier(sqlite3_file *f) { reel(f)->pMethods->xShmBarrier(reel(f)); }
int xShmUnmap(sqlite3_file *f, int d) { return reel(f)->pMethods->xShmUnmap(reel(f), d); }
int xFetch(sqlite3_file *f, sqlite3_int64 o, int n, void **p) { return reel(f)->pMethods->xFetch(reel(f), o, n, p); }
int xUnfetch(sqlite3_file *f, sqlite3_int64 o, void *p) { return reel(f)->pMethods->xUnfetch(reel(f), o, p); }

int xOpen(sqlite3_vfs *, sqlite3_filename nom, sqlite3_file *f, int flags, int *sortie)
{
    auto *fichier = reinterpret_cast<Fichier *>(f);
    // The real layer's own structure lies right behind Fichier in the block SQLite allocates;
    // szOsFile in InstalleCoupure reserves room for both.
    fichier->reel = reinterpret_cast<sqlite3_file *>(fichier + 1);
    const int rc = Reel->xOpen(Reel, nom, fichier->reel, flags, sortie);
    // SQLite calls xClose even after a failed open when pMethods is set, so a null from the real
    // layer has to be passed on as null.
    fichier->base.pMethods = fichier->reel->pMethods ? &Methodes : nullptr;
    return rc;
}

int xDelete(sqlite3_vfs *, const char *n, int s) { return Reel->xDelete(Reel, n, s); }
int xAccess(sqlite3_vfs *, const char *n, int f, int *r) { return Reel->xAccess(Reel, n, f, r); }
int xFullPathname(sqlite3_vfs *, const char *n, int t, char *o) { return Reel->xFullPathname(Reel, n, t, o); }
void *xDlOpen(sqlite3_vfs *, const char *n) { return Reel->xDlOpen(Reel, n); }
void xDlError(sqlite3_vfs *, int n, char *e) { Reel->xDlError(Reel, n, e); }
void (*xDlSym(sqlite3_vfs *, void *h, const char *s))(void) { return Reel->xDlSym(Reel, h, s); }
void xDlClose(sqlite3_vfs *, void *h) { Reel->xDlClose(Reel, h); }
int xRandomness(sqlite3_vfs *, int n, char *o) { return Reel->xRandomness(Reel, n, o); }
int xSleep(sqlite3_vfs *, int us) { return Reel->xSleep(Reel, us); }
int xCurrentTime(sqlite3_vfs *, double *t) { return Reel->xCurrentTime(Reel, t); }
int xGetLastError(sqlite3_vfs *, int n, char *e) { return Reel->xGetLastError(Reel, n, e); }
int xCurrentTimeInt64(sqlite3_vfs *, sqlite3_int64 *t) { return Reel->xCurrentTimeInt64(Reel, t); }

} // namespace

void InstalleCoupure(long tueAvant)
{
    TueAvant = tueAvant;
    // Looked up before the registration below: afterwards the default would be Couche itself, and
    // forwarded calls would come back here without end.
    Reel = sqlite3_vfs_find(nullptr);
    Methodes = {3, xClose, xRead, xWrite, xTruncate, xSync, xFileSize, xLock, xUnlock, xCheckReservedLock,
                xFileControl, xSectorSize, xDeviceCharacteristics, xShmMap, xShmLock, xShmBarrier, xShmUnmap,
                xFetch, xUnfetch};
    Couche = {2, int(sizeof(Fichier)) + Reel->szOsFile, Reel->mxPathname, nullptr, "cv_coupure", nullptr, xOpen,
              xDelete, xAccess, xFullPathname, xDlOpen, xDlError, xDlSym, xDlClose, xRandomness, xSleep,
              xCurrentTime, xGetLastError, xCurrentTimeInt64, nullptr, nullptr, nullptr};
    sqlite3_vfs_register(&Couche, 1);
}

long EcrituresFaites() { return Ecritures; }

} // namespace cvtest
