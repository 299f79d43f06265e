// The Elabora menu and the palette's editing functions behind it: transforms, origins,
// fillets, conversions, compaction, alignment, fixtures, generated elements.
// Declarations of MainWindow: app/mainwindow.h includes this file inside the class body,
// so it has no include guard of its own and cannot be included anywhere else.
public:
    // ---- Objects built from elements (mainwindow_costruzioneoggetti.cpp) ----------------
    // Moves the listed elements into a new object under `pn`, at unchanged scene
    // positions, with the object at the centre of their box; `clean` takes the grouped
    // elements' grips and labels away. Null, with nothing left behind, when nothing in the
    // list can be grouped. Pushes nothing on the undo stack and leaves the selection alone.
    CTipoObjRec* createObjFromList(QList<QGraphicsItem*> itemsList, QGraphicsItem* pn, const bool clean);
    // A new object under `pn` holding copies of the listed elements; the elements
    // themselves are left as they are.
    CTipoObjRec* createNewObjFromList(QList<QGraphicsItem*> itemsList, QGraphicsItem* pn, const bool clean);
    // The elements with a 3D form among `listchild`, depth first through objects and
    // floors; a wall brings its frames, not its openings.
    QList<CTipiElementi*> get3DElementFromList(QList<QGraphicsItem*> listchild);

    // ---- Wall pieces (mainwindow_spezzoni.cpp) ----------------------------------------------
    // One wall copied from the default wall from `pDaCm` to `pACm` (scene cm) on the active
    // floor, placed by the wall tracing side, with base elevations `quota1` and `quota2`,
    // recorded (unless undo is suspended), joined to the floor's walls and kept as
    // muroPrecedente. `asseCm` is the edge followed by the previous piece (null at the start
    // of a chain); `aggiusta` is accepted and has no effect.
    void NuovoSpezzone(QPointF pDaCm, QPointF pACm, QLineF& asseCm, bool aggiusta, qreal quota1, qreal quota2,
                       bool primpSpezzzone, bool ultimoSpezzone);

    // ---- Wall fusion (mainwindow_fusionemuri.cpp) --------------------------------------------
    // Replaces every selected wall by a copy joined again with the walls of its floor at end
    // `ext` (0 end 1, 1 end 2, -1 both), in one undo macro "Fusione Muri"; with
    // `changeEpsilon` the copy first takes the snap distance `valEpsilon` at that end (at
    // both for -1). Nothing happens, and nothing is recorded, with no wall selected.
    void forzaFusioneUNDO(short ext, bool changeEpsilon = false, qreal valEpsilon = 0);

    // ---- Library objects fitted onto elements (mainwindow_applicaoggetto.cpp) -----------
    void on_actionApplica_Oggetto_triggered();
    // The command of the opening page's "Applica Infisso" button, which comes with it.
    void applicaInfisso();

    // ---- Transforms of the selection, the active floor and the drawing --------------------
    // (mainwindow_trasforma.cpp): each asks its values in its dialog; nothing selected
    // means the active floor; the drawing forms make one macro over every floor.
    void on_actionTrasla_triggered();
    void on_actionRuota_triggered();
    void on_actionInverti_triggered();
    void on_actionDeforma_triggered();
    void on_actionRototrasla_triggered();
    void on_actionStira_Piano_Attivo_triggered();
    void on_actionTrasla_disegno_triggered();
    void on_actionRuota_disegno_triggered();
    void on_actionInverti_disegno_triggered();
    void on_actionDeforma_disegno_triggered();
    void on_actionRototrasla_disegno_triggered();
    // ---- Origins and duplication offsets (mainwindow_origini.cpp) -------------------------
    void on_actionSetOrigineGlobale_triggered();
    void on_actionSetOrigineLocale_triggered();
    void on_actionTranslaOrigGlobale_triggered();
    void on_actionTranslaOrigLocale_triggered();
    void on_actionOffset_Coordinate_triggered(bool checked);
    void on_actionOffset_Parallelo_triggered(bool checked);

    // ---- Fillets and joins (mainwindow_raccordi.cpp) ---------------------------------------
    // Join-and-cut and the circular fillets need two segments or two walls, the parabolic
    // fillet two segments, the segment-arc fillet a segment and an arc.
    void on_toolButton_CongiungiTaglia_clicked();
    void on_toolButton_CongiunziTagliaElimina_clicked();
    void on_toolButton_raccorda_clicked();
    void on_toolButton_raccordaRaggio_clicked();
    void on_actionRaccorda_con_arco_automatico_triggered();
    void on_actionRaccorda_con_arco_e_raggio_triggered();
    void on_actionCongiungi_e_taglia_triggered();
    void on_actionCongiungi_e_elimina_triggered();
    void on_actionRaccorda_con_parabola_triggered();
    void on_actionRaccordo_segmento_arco_triggered();

    // ---- Conversions (mainwindow_conversioni.cpp) --------------------------------------------
    // Every selected element lines can trace becomes segments, in one undo entry.
    void on_actionSepara_in_segmenti_triggered();
    // A vertex after each selected grip of a polygon or a dimension, in one undo entry.
    void on_actionAggiungi_vertice_triggered();
    // Arms the hole tool with the selected polygons, circles and rectangles.
    void on_actionFori_triggered();

    // The compaction of the current floor's visible segments (mainwindow_compattazione.cpp):
    // the parameters dialog, then one "Compatta segmenti coassiali" entry and the counts.
    // No button carries it: no connect function binds it.
    void on_toolButton_compatta_segmenti_clicked();

    // ---- Compaction, stretch, offsets, expand/shrink ---------------------------------------
    void on_actionCompattai_coassiali_segment_triggered();
    // The joins of the selected segments and polylines (mainwindow_compattazione.cpp).
    void on_actionCongiungi_segmenti_contigui_triggered();
    void on_actionCongiungi_spezzate_contigue_triggered();
    void on_actionCompatta_segmenti_triggered();
    void on_actionCongiungi_segmenti_e_spezzate_triggered();
    // "Intero Disegno" > "Stira": the stretch tool over every floor
    // (mainwindow_trasforma.cpp).
    void on_actionStira_triggered();
    // The offset settings and the expand/shrink of the selection (mainwindow_offset.cpp).
    void on_actionImpostazioni_Offset_triggered();
    void on_actionEsapndi_Riduci_triggered();

    // ---- Elements generated from the selection (mainwindow_generasuselezione.cpp) --------
    // The current line-thickness index: the style inspector's thickness combo.
    int spessoreCorrente() const;
    // ---- Walls fitted to a roof or slab (mainwindow_murifalda.cpp) ----------------------
    // Replaces every selected wall by a copy fitted above (`sopraFalda`) or below the one
    // selected roof or slab, as a delete and an add each; a wrong selection is told and
    // changes nothing.
    void muriSopraSottoFalda(bool sopraFalda);
    // Walls along the selected segments and outlines, traced centred on them (closed
    // outlines first offset by the default wall's thickness when the tracing side asks),
    // in one undo entry; snap points on the overlay floor at the centres of the selected
    // elements, in one undo entry.
    void on_actionGenera_muri_su_selezione_triggered();
    void on_actionGenera_punto_aggancio_su_baricentro_triggered();
    // Each in one undo entry, "Muri sopra falda" or "Muri sotto falda".
    void on_actionAdegua_muri_sopra_falda_triggered();
    void on_actionAdegua_muri_sotto_falda_triggered();
    // ---- Object rotation, perspective image warp ---------------------------------------
    // (mainwindow_rotazioneoggetto.cpp, mainwindow_deformaimmagine.cpp)
    // One selected object turned about an axis through DialogObjRot.
    void on_actionObjRot_triggered();
    // An image warped onto the first four vertices of a polygon, as a new image.
    void on_actionTrasforma_immagine_prospettica_triggered();

    // ---- Alignment of the selection (mainwindow_allineamento.cpp) ----------------------
    // The rules of allineaSelezione: edges and centres of the common box of the selection.
    enum TipoAllineamento {
        kAllineaSinistra = 0,
        kAllineaCentroOrizzontale = 1,
        kAllineaDestra = 2,
        kAllineaSopra = 3,
        kAllineaCentroVerticale = 4,
        kAllineaSotto = 5,
    };
    // Moves every main selected element so that its box lines up with the common box of
    // the selection by the rule `tipoAllineamento`, as one undo entry (none when nothing
    // moves); another value moves nothing.
    void allineaSelezione(int tipoAllineamento);

    // ---- Fixtures of doors and windows (mainwindow_infissi.cpp) ------------------------
    // The opening's fixture replaced by a parametric copy of `model`, its frame object
    // built anew. `model` may be the opening's own fixture: it is read before it goes.
    void creaNuovoInfisso(CTipoAperturaRec* opening, CTipoInfissoRec* model);
    // The parametric fixture of `opening` rebuilt after the opening changed: leaves,
    // sill overhang and central and lateral sections from `old`, the frame object at its
    // former place across the wall and at the wall's lower base elevation plus the
    // threshold (doors) or sill (windows). `old` leaves the scene and is freed.
    void aggiornaInfisso(CTipoAperturaRec* opening, CTipoInfissoRec* old);
    // Each selected opening's frame object (or a frame object selected itself) becomes
    // a free object of the active floor where it is seen; the opening is left without
    // fixture. One undo entry gives the fixtures back; with nothing to detach the user is
    // told.
    void staccaOggettiInfissi();

    // ---- Alignment actions of the Edit menu (mainwindow_allineamento.cpp) --------------
    void on_actionSinistra_triggered();
    void on_actionCentra_Oriz_triggered();
    void on_actionDestra_triggered();
    void on_actionSopra_2_triggered();
    void on_actionCentra_Vert_triggered();
    void on_actionSotto_2_triggered();
    // ---- Fixtures (mainwindow_infissi.cpp) ---------------------------------------------
    // Parametric fixtures for the selected openings, their parameters asked first.
    void on_actionInfissi_finestre_triggered();

    // ---- Conversions of the selection (mainwindow_trasformazioni.cpp) ------------------
    // Each selected polygon, segment, arc, circle, ellipse and rectangle becomes a
    // polygon on the active floor, each its own undo entry.
    void on_actionTrasforma_in_poligono_triggered();
    // The one selected grid mesh becomes a triangle mesh.
    void on_actionConverti_mesh_in_trymesh_triggered();
    // The attribute labels of the selected openings, the measures of the selected
    // elements, the labels and lines of the selected dimensions become texts (and
    // segments) on the current floor.
    void on_actionConverti_Attributi_aperture_in_testi_triggered();
    void on_actionConverti_geometria_in_testo_triggered();
    void on_actionConverti_quote_in_testo_triggered();
    // Polylines from the one selected point cloud or object of points.
    void on_actionApplica_infisso_oggetto_triggered();
    // The selected solids become one flat slab polygon per face; one undo entry takes the
    // faces away and brings the solids back (mainwindow_separafacce.cpp).
    void on_actionSepara_in_facce_triggered();
    // Every grip of the scene keeps its screen size at any zoom.
    void ingoreTransormationHdl();

private:
    // ---- Transform helpers (mainwindow_trasforma.cpp) -------------------------------------
    // The origin the transforms work about: the local one when `locale`, else (0, 0);
    // `centroCloud` gets the same point as point clouds take it (x, height, y).
    QPointF centroOrigine(bool locale, Ogre::Vector3& centroCloud) const;
    // The union of the selected scene items' boxes (grips included), in the scene.
    QRectF riquadroSelezione() const;
    // Hands over to a click tool of the scene, which gives the previous tool back.
    void entraModoClick(Mode modo, void (Scene::*cursore)());
    void ruotaSelezione90(qreal angolo);
    // `scambiaX`: left and right swap; otherwise top and bottom.
    void invertiSelezioneRiquadro(bool scambiaX);
    static constexpr int kDurataSuggerimentoStira = 3000;
    // The selection is two segments or two walls; otherwise the user is told.
    bool dueSegmentiODueMuri();
    // ---- Fillet and join helpers (mainwindow_raccordi.cpp) --------------------------------
    void congiungiTagliaSelezione(bool cancellaSpezzoni);
    // The fillet radius asked with the value dialog and remembered; false when cancelled.
    bool chiediRaggioRaccordo();
    // The first two selected walls (segments), in the scene's order; false without two.
    bool coppiaDiMuriSelezionati(CTipoMurRec* coppia[2]);
    bool coppiaDiSegmentiSelezionati(CTipoSegRec* coppia[2]);
    // Runs the wall fillet (with the remembered radius, or the automatic one) with the
    // interactive 3D off, then rebuilds the active floor's walls in this window's 3D view.
    void raccordaMuri(bool conRaggio);
    // Each selected element cut into the number of portions the user gives, or marked
    // with snap points where the portions meet (`puntiAggancio`), as one undo step.
    void suddividiSelezione(bool puntiAggancio);

private:
    // Bind this group's handlers to their controls; collegaGestori() calls each once.
    void collegaAllineamento(); // mainwindow_allineamento.cpp
    void collegaApplicaOggetto(); // mainwindow_applicaoggetto.cpp
    void collegaCompattazione(); // mainwindow_compattazione.cpp
    void collegaConversioni(); // mainwindow_conversioni.cpp
    void collegaConvertiSelezione(); // mainwindow_convertiselezione.cpp
    void collegaDeformaImmagine(); // mainwindow_deformaimmagine.cpp
    void collegaGeneraSuSelezione(); // mainwindow_generasuselezione.cpp
    void collegaInfissi(); // mainwindow_infissi.cpp
    void collegaOffset(); // mainwindow_offset.cpp
    void collegaOrigini(); // mainwindow_origini.cpp
    void collegaRaccordi(); // mainwindow_raccordi.cpp
    void collegaRotazioneOggetto(); // mainwindow_rotazioneoggetto.cpp
    void collegaSeparaFacce(); // mainwindow_separafacce.cpp
    void collegaTrasforma(); // mainwindow_trasforma.cpp
