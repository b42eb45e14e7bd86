# The engine's lock file, and the reader of real Access files.
cv_test(tst_lockfile SOURCES tst_lockfile.cpp DEPS cv_platform_engine)
cv_test(tst_mdbfile SOURCES tst_mdbfile.cpp DEPS cv_platform_engine)
