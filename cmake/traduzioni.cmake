# The English texts of TavemCad, of the Updater and of Nubilo. lupdate reads every source and form
# of the folders below into the .ts files; lrelease makes the .qm files the programs
# load. The folders are listed once: the update target and the completeness test read
# the same list, so a text added to a source without its translation fails the test.
find_package(Qt6 6.4 REQUIRED COMPONENTS LinguistTools)

set(TAVEM_CARTELLE_TESTI
  AI Dialog RemoveHidden app building commands core document editing elements exchange
  generators platform pointcloud print render scene styles view3d)
set(TAVEM_TS_PROGRAMMA ${PROJECT_SOURCE_DIR}/resources/translations/TavemCad_EN.ts)
set(TAVEM_CARTELLE_TESTI_UPDATER updater)
set(TAVEM_TS_UPDATER ${PROJECT_SOURCE_DIR}/updater/Updater_en.ts)
set(TAVEM_CARTELLE_TESTI_NUBILO viewer)
set(TAVEM_TS_NUBILO ${PROJECT_SOURCE_DIR}/viewer/Nubilo_en.ts)
# No line numbers: they would change the .ts at every edit of a source.
set(TAVEM_OPZIONI_LUPDATE -locations none -source-language it_IT -target-language en -extensions cpp,h,ui)

# Refreshes the .ts files from the sources; a text that no source has any more goes.
add_custom_target(aggiorna_traduzioni
  COMMAND Qt6::lupdate ${TAVEM_OPZIONI_LUPDATE} -no-obsolete ${TAVEM_CARTELLE_TESTI} -ts ${TAVEM_TS_PROGRAMMA}
  COMMAND Qt6::lupdate ${TAVEM_OPZIONI_LUPDATE} -no-obsolete ${TAVEM_CARTELLE_TESTI_UPDATER} -ts ${TAVEM_TS_UPDATER}
  COMMAND Qt6::lupdate ${TAVEM_OPZIONI_LUPDATE} -no-obsolete ${TAVEM_CARTELLE_TESTI_NUBILO} -ts ${TAVEM_TS_NUBILO}
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
  COMMENT "lupdate: the English texts from the sources"
  VERBATIM)

# tavem_test_traduzioni(<name> <ts file> <folders...>): fails when lupdate would add an
# entry to the .ts file or leave one it no longer finds, or when an entry is not
# translated.
function(tavem_test_traduzioni nome ts)
  add_test(NAME traduzioni.${nome}
    COMMAND ${CMAKE_COMMAND} -DLUPDATE=$<TARGET_FILE:Qt6::lupdate> -DTS=${ts}
      "-DCARTELLE=${ARGN}" "-DOPZIONI=${TAVEM_OPZIONI_LUPDATE}"
      -DCOPIA=${CMAKE_CURRENT_BINARY_DIR}/traduzioni_${nome}.ts
      -P ${PROJECT_SOURCE_DIR}/cmake/controllatraduzioni.cmake
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
  set_tests_properties(traduzioni.${nome} PROPERTIES LABELS traduzioni)
endfunction()

# Nubilo is built apart on Qt 5, whose .qm format is the same: its English texts are made
# here and put beside it.
set(TAVEM_QM_NUBILO ${CMAKE_BINARY_DIR}/app/Nubilodir/Nubilo_en.qm)
add_custom_command(OUTPUT ${TAVEM_QM_NUBILO}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/app/Nubilodir
  COMMAND Qt6::lrelease -silent ${TAVEM_TS_NUBILO} -qm ${TAVEM_QM_NUBILO}
  DEPENDS ${TAVEM_TS_NUBILO}
  VERBATIM)
add_custom_target(traduzione_nubilo ALL DEPENDS ${TAVEM_QM_NUBILO})
