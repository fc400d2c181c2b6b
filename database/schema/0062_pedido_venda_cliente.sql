SET TERM ^ ;

/* What the sales order reads of its customer: the notice shown when the
   customer is chosen and the time of the last periodic review of the record.
   Each column is added only when missing, so parallel scripts on CADASTRO
   compose in either order. */

EXECUTE BLOCK AS
DECLARE VARIABLE D VARCHAR(16000) CHARACTER SET NONE = '';
BEGIN
    D = D || COALESCE(FN_ADICIONA_COLUNA('CADASTRO', 'AVISO', 'BLOB SUB_TYPE TEXT'), '');
    D = D || COALESCE(FN_ADICIONA_COLUNA('CADASTRO', 'DATA_HORA_REVISAO', 'TIMESTAMP'), '');
    IF (D <> '') THEN
        EXECUTE STATEMENT 'ALTER TABLE CADASTRO ' || SUBSTRING(D FROM 2);
END^

SET TERM ; ^
