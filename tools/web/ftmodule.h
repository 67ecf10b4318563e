/*
 * The FreeType modules of the web build (tools/web/build-deps.sh puts this file in place of the
 * library's own list): the game's fonts are OpenType with CFF outlines, drawn anti-aliased. The CFF
 * driver scales its outlines through the PostScript hinter's globals: without that module every glyph
 * is drawn in font units, hundreds of pixels tall.
 */
FT_USE_MODULE( FT_Driver_ClassRec, cff_driver_class )
FT_USE_MODULE( FT_Module_Class, psaux_module_class )
FT_USE_MODULE( FT_Module_Class, psnames_module_class )
FT_USE_MODULE( FT_Module_Class, pshinter_module_class )
FT_USE_MODULE( FT_Module_Class, sfnt_module_class )
FT_USE_MODULE( FT_Renderer_Class, ft_smooth_renderer_class )
