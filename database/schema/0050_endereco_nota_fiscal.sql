SET TERM ^ ;

/* The invoice addresses as their entity writes them: the state registration of
   the pick-up or delivery party and the generator the entity names (spelled
   without the L). */
EXECUTE BLOCK AS
DECLARE VARIABLE D VARCHAR(16000) CHARACTER SET NONE = '';
BEGIN
    D = D || COALESCE(FN_ADICIONA_COLUNA('NOTA_FISCAL_ENDERECO', 'INSCRICAO', 'VARCHAR(20)'), '');
    IF (D <> '') THEN
        EXECUTE STATEMENT 'ALTER TABLE NOTA_FISCAL_ENDERECO ' || SUBSTRING(D FROM 2);
    EXECUTE PROCEDURE SP_CRIA_SEQUENCIA('GEN_NOTA_FISCA_ENDERECO');
END^

SET TERM ; ^
