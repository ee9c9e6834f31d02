# rivantix_picture_pixels(TARGET LIST PICTURE.png ...): builds the pictures' pixels into TARGET as
# `const rivantix::PixelPicture* const LIST[]`, in the order given and ended by a null pointer
# (ui/widgets/pixel_picture.h). tools/picture_pixels writes them from the PNG files at build time.
function(rivantix_picture_pixels target list)
  set(output ${CMAKE_CURRENT_BINARY_DIR}/${list}.cpp)
  add_custom_command(OUTPUT ${output}
                     COMMAND picture_pixels ${output} ${list} ${ARGN}
                     DEPENDS picture_pixels ${ARGN} VERBATIM)
  target_sources(${target} PRIVATE ${output})
endfunction()
