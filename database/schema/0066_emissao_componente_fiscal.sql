SET TERM ^ ;

/* The fiscal component settings of a company that the NF-e and NFS-e set-ups read
   and older scripts did not have: the id of the responsible technician's code and
   the service invoices' own XML folder. The technician's code is a secret kept
   enciphered, wider than its clear text.

   Each column is added when missing, so the scripts of parallel work on the same
   table compose in either order. */

EXECUTE BLOCK AS
DECLARE VARIABLE D VARCHAR(16000) CHARACTER SET NONE = '';
BEGIN
    EXECUTE PROCEDURE SP_CRIA_TABELA('PARAMETROS_IMPRESSO', 'FK_EMPRESA');
    D = D || COALESCE(FN_ADICIONA_COLUNA('PARAMETROS_IMPRESSO', 'NFE_ID_CSRT', 'VARCHAR(10)'), '');
    D = D || COALESCE(FN_ADICIONA_COLUNA('PARAMETROS_IMPRESSO', 'NFSE_DIRETORIO_REPOSITORIO', 'VARCHAR(500)'), '');
    IF (D <> '') THEN
        EXECUTE STATEMENT 'ALTER TABLE PARAMETROS_IMPRESSO ' || SUBSTRING(D FROM 2);
    IF (EXISTS(SELECT 1 FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE
               WHERE RF.RDB$RELATION_NAME = 'PARAMETROS_IMPRESSO' AND RF.RDB$FIELD_NAME = 'NFE_CODIGO_CSRT'
                 AND F.RDB$CHARACTER_LENGTH < 500)) THEN
        EXECUTE STATEMENT 'ALTER TABLE PARAMETROS_IMPRESSO ALTER COLUMN NFE_CODIGO_CSRT TYPE VARCHAR(500)';
END^

/* The products of a grade, which the GTIN batch check walks; the grade work adds the rest. */
EXECUTE BLOCK AS
DECLARE VARIABLE D VARCHAR(16000) CHARACTER SET NONE = '';
BEGIN
    EXECUTE PROCEDURE SP_CRIA_TABELA('PRODUTO_GRADE_ITEM', 'ID');
    D = D || COALESCE(FN_ADICIONA_COLUNA('PRODUTO_GRADE_ITEM', 'FK_PRODUTO_GRADE', 'INTEGER'), '');
    D = D || COALESCE(FN_ADICIONA_COLUNA('PRODUTO_GRADE_ITEM', 'FK_PRODUTO', 'INTEGER'), '');
    IF (D <> '') THEN
        EXECUTE STATEMENT 'ALTER TABLE PRODUTO_GRADE_ITEM ' || SUBSTRING(D FROM 2);
END^

SET TERM ; ^
