# Writes the demo CD with its videos afresh into CD (mkcd at MKCD).
file(REMOVE_RECURSE ${CD})
execute_process(COMMAND ${MKCD} --cd ${CD} --videos RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "mkcd failed: ${rc}")
endif()
