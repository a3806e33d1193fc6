(setq choi_mod_tnum 1) ;Orientation du numéro de la pastille - Horizontale
(setq rec_min_trans 25.5) ;Recouvrement minimum entre plaques transversalement
(setq rec_min_long 50) ;Recouvrement minimum entre plaques longitudinalement
(setq fact_ins_tpast 2.5) ;Facteur d'insertion du bloc de la pastille
(setq ch_artec 3) ;Utilise le type Bimatte
(setq ch_artec 8) ;Utilise le type Artec 500
(setq layere "Sup") ;Nappe de treillis choisie pour le pose des plaques
(setq cotat_tr 0) ;Cotation entre plaque - Inactive
