(setq ch_prefa "EGCOTEC") ;Utilise la marque EGCOTEC
(setq choi_mod_num_f 1) ;Orientation du numéro de la pastille - Verticale
(setq fact_ins_past_f 1.5) ;Facteur d'insertion du bloc de la pastille
(setq xf_typ_fl 4) ;Style de la fléche des champ - < ouverte sans marque
(setq xf_lg_fl 4) ;Longueur de la fléche
(setq xf_la_fl 0.8) ;Largeur de la fléche
(setq xf_la_bfl 6) ;Largeur de la marque fléche
(setq xf_ep_bfl 0) ;Epaisseur de la marque fléche
(setq xf_color_fl 300) ;Couleur de la fléche
(setq xf_color_bl 2) ;Couleur du bloc
(setq xf_lay_prefa "Plan \"A\"\\B") ;Plan a utilisé pour la pose des préfabriqués
(setq xf_typ_ra 2) ;Style de raccord de la sortie des pastilles - rond vide
(setq xf_color_ra 12.5) ;Couleur du raccord de la sortie des pastilles
(setq xf_la_ra 2.5) ;Largeur du raccord de la sortie des pastilles
;Liste des commantaires proposés
(setq lst_comm_f (list "" "Un" " deux " "" "Fin" "" ))
