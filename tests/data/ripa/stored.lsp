(setq bloc_ty_ri "RIPAA") ;Style de De-dudo - bloc attente
(setq fact_ins_past_r 1.5) ;Facteur d'insertion du bloc de la pastille
(setq xr_typ_fl 2) ;Style de la fléche des champ - < fermée avec marque
(setq xr_lg_fl 4) ;Longueur de la fléche
(setq xr_la_fl 0.8) ;Largeur de la fléche
(setq xr_la_bfl 5) ;Largeur de la marque fléche
(setq xr_ep_bfl 0.3) ;Epaisseur de la marque fléche
(setq xr_color_fl 300) ;Couleur de la fléche
(setq xr_color_bl 5) ;Couleur du bloc
(setq xr_typ_ra 2) ;Style de raccord de la sortie des pastilles - rond vide
(setq xr_color_ra 1) ;Couleur du raccord de la sortie des pastilles
(setq xr_la_ra 2.5) ;Largeur du raccord de la sortie des pastilles
;Liste des commantaires proposés
(setq lst_comm_r (list "Un" "" "Deux \"q\"" "Trois\\x" "" ))
