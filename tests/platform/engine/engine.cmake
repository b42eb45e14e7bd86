cv_test(tst_engine
  SOURCES tst_engine.cpp
  DEPS cv_platform_engine)
