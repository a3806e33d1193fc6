(setq ch_prefa "EGCOTEC") ;Utilise la marque EGCOTEC
(setq choi_mod_num_f 0) ;Orientation du numéro de la pastille - Normale
(setq fact_ins_past_f 1) ;Facteur d'insertion du bloc de la pastille
(setq xf_typ_fl 6) ;Style de la fléche des champ - < pleine sans marque
(setq xf_lg_fl 3.5) ;Longueur de la fléche
(setq xf_la_fl 1.2) ;Largeur de la fléche
(setq xf_la_bfl 6) ;Largeur de la marque fléche
(setq xf_ep_bfl 0) ;Epaisseur de la marque fléche
(setq xf_color_fl 2) ;Couleur de la fléche
(setq xf_color_bl 2) ;Couleur du bloc
(setq xf_lay_prefa "Prefa_") ;Plan a utilisé pour la pose des préfabriqués
(setq xf_typ_ra 2) ;Style de raccord de la sortie des pastilles - rond vide
(setq xf_color_ra 7) ;Couleur du raccord de la sortie des pastilles
(setq xf_la_ra 2) ;Largeur du raccord de la sortie des pastilles
;Liste des commantaires proposés
(setq lst_comm_f (list "Attentes" "B. dalle" "B. radier" "Voir A-A" "Extérieur" ))
