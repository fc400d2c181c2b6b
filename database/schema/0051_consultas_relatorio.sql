SET TERM ^ ;

/* The tables the report filters' own lookups read that no earlier script made:
   the program versions and the e-commerce modules. Their registers add the rest. */

/* Program versions, newest first in their lookup. */
EXECUTE BLOCK AS
DECLARE VARIABLE D VARCHAR(16000) CHARACTER SET NONE = '';
BEGIN
    EXECUTE PROCEDURE SP_CRIA_TABELA('VERSAO', 'ID');
    D = D || COALESCE(FN_ADICIONA_COLUNA('VERSAO', 'DESCRICAO', 'VARCHAR(100)'), '');
    IF (D <> '') THEN
        EXECUTE STATEMENT 'ALTER TABLE VERSAO ' || SUBSTRING(D FROM 2);
    EXECUTE PROCEDURE SP_CRIA_SEQUENCIA('GEN_VERSAO');
END^

/* The e-commerce integration's modules. */
EXECUTE BLOCK AS
DECLARE VARIABLE D VARCHAR(16000) CHARACTER SET NONE = '';
BEGIN
    EXECUTE PROCEDURE SP_CRIA_TABELA('ECM_MODULO', 'ID');
    D = D || COALESCE(FN_ADICIONA_COLUNA('ECM_MODULO', 'NOME_MODULO', 'VARCHAR(100)'), '');
    IF (D <> '') THEN
        EXECUTE STATEMENT 'ALTER TABLE ECM_MODULO ' || SUBSTRING(D FROM 2);
    EXECUTE PROCEDURE SP_CRIA_SEQUENCIA('GEN_ECM_MODULO');
END^

SET TERM ; ^
