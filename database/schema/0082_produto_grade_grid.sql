SET TERM ^ ;

/* The grade items grid marks one variant of a grade as its main product.

   The column is added when missing, so the scripts of parallel work on the
   same table compose in either order. */

EXECUTE BLOCK AS
DECLARE VARIABLE D VARCHAR(16000) CHARACTER SET NONE = '';
BEGIN
    EXECUTE PROCEDURE SP_CRIA_TABELA('PRODUTO', 'ID');
    D = D || COALESCE(FN_ADICIONA_COLUNA('PRODUTO', 'GRADE_PRINCIPAL', 'CHAR(1) DEFAULT ''N'''), '');
    IF (D <> '') THEN
        EXECUTE STATEMENT 'ALTER TABLE PRODUTO ' || SUBSTRING(D FROM 2);
END^

SET TERM ; ^
