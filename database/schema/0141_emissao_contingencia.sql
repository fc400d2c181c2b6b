SET TERM ^ ;

/* What the emission road writes and earlier scripts did not create: the log of failed
   transmissions of an invoice (-1 after a failure, the attempts newest first) and the time
   of the last status check that found each SEFAZ service in operation. */

EXECUTE BLOCK AS
DECLARE VARIABLE D VARCHAR(4000) CHARACTER SET NONE = '';
BEGIN
    D = D || COALESCE(FN_ADICIONA_COLUNA('NOTA_FISCAL', 'CONTIGENCIA_TENTATIVA', 'INTEGER'), '');
    D = D || COALESCE(FN_ADICIONA_COLUNA('NOTA_FISCAL', 'CONTIGENCIA_TENTATIVA_ERRO', 'BLOB SUB_TYPE TEXT'), '');
    IF (D <> '') THEN
        EXECUTE STATEMENT 'ALTER TABLE NOTA_FISCAL ' || SUBSTRING(D FROM 2);
END^

EXECUTE BLOCK AS
DECLARE VARIABLE D VARCHAR(4000) CHARACTER SET NONE = '';
BEGIN
    D = D || COALESCE(FN_ADICIONA_COLUNA('PARAMETROS', 'NFE_CONSULTA_STATUS', 'TIMESTAMP'), '');
    D = D || COALESCE(FN_ADICIONA_COLUNA('PARAMETROS', 'NFCE_CONSULTA_STATUS', 'TIMESTAMP'), '');
    IF (D <> '') THEN
        EXECUTE STATEMENT 'ALTER TABLE PARAMETROS ' || SUBSTRING(D FROM 2);
END^

SET TERM ; ^
