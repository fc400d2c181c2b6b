SET TERM ^ ;

/* A product's purchase value as of a date: the unit value of its newest purchase
   item (orders of kind 1 not cancelled, dated by their entry, else their issue)
   on or before the date; 0 when none. Created only when missing: an installation
   may keep its own. */
EXECUTE BLOCK AS
BEGIN
    IF (NOT EXISTS(SELECT 1 FROM RDB$PROCEDURES WHERE RDB$PROCEDURE_NAME = 'SP_GET_PROD_VALCOMPRA_DATA')) THEN
        EXECUTE STATEMENT
            'CREATE PROCEDURE SP_GET_PROD_VALCOMPRA_DATA (DATA DATE, PRODUTO INTEGER) ' ||
            'RETURNS (VALOR DOUBLE PRECISION) AS ' ||
            'BEGIN ' ||
            '    VALOR = NULL; ' ||
            '    SELECT FIRST 1 PI.VALOR_UNITARIO FROM PEDIDO_ITEM PI ' ||
            '        INNER JOIN PEDIDO P ON (P.ID = PI.FK_PEDIDO) ' ||
            '        INNER JOIN TIPO_PEDIDO TP ON (TP.ID = P.FK_TIPO_PEDIDO) ' ||
            '        WHERE PI.FK_PRODUTO = :PRODUTO AND TP.TIPO = 1 AND COALESCE(P.STATUS, 0) <> 3 ' ||
            '          AND COALESCE(P.DATA_SAIDA_ENTRADA, P.DATA_EMISSAO) <= :DATA ' ||
            '        ORDER BY COALESCE(P.DATA_SAIDA_ENTRADA, P.DATA_EMISSAO) DESC, PI.ID DESC ' ||
            '        INTO :VALOR; ' ||
            '    VALOR = COALESCE(VALOR, 0); ' ||
            '    SUSPEND; ' ||
            'END';
END^

SET TERM ; ^
