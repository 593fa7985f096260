# Writes the demo CD with its videos afresh into CD, and an install of it into CD.install/vorlix,
# which each walk run copies (mkcd at MKCD).
file(REMOVE_RECURSE ${CD} ${CD}.install)
execute_process(COMMAND ${MKCD} --cd ${CD} --install ${CD}.install/vorlix --videos RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "mkcd failed: ${rc}")
endif()
