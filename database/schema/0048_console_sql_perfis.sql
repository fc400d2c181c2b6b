SET TERM ^ ;

/* The scripts committed through the SQL console, with the operator and the
   time: SCRIPT holds every statement sent in the transaction, each under its
   "-- Execute---" or "-- Abrir-----" mark, and the closing "-- Commit----". */
EXECUTE BLOCK AS
DECLARE VARIABLE D VARCHAR(16000) CHARACTER SET NONE = '';
BEGIN
    EXECUTE PROCEDURE SP_CRIA_TABELA('SYS_SCRIPT', 'ID');
    D = D || COALESCE(FN_ADICIONA_COLUNA('SYS_SCRIPT', 'SCRIPT', 'BLOB SUB_TYPE TEXT'), '');
    D = D || COALESCE(FN_ADICIONA_COLUNA('SYS_SCRIPT', 'FK_USUARIO', 'INTEGER'), '');
    D = D || COALESCE(FN_ADICIONA_COLUNA('SYS_SCRIPT', 'DATA_HORA', 'TIMESTAMP'), '');
    IF (D <> '') THEN
        EXECUTE STATEMENT 'ALTER TABLE SYS_SCRIPT ' || SUBSTRING(D FROM 2);
    EXECUTE PROCEDURE SP_CRIA_SEQUENCIA('GEN_SYS_SCRIPT_ID');
END^

/* A profile still given to users is not deleted (they would point at nothing);
   one no user has goes with its rights. */
CREATE OR ALTER EXCEPTION EX_PERFIL_USUARIO_EM_USO 'Perfil de usuário em uso por usuários.'^

CREATE OR ALTER TRIGGER TG_SYS_USUARIO_PERFIL_BD FOR SYS_USUARIO_PERFIL
ACTIVE BEFORE DELETE POSITION 0
AS
BEGIN
    IF (EXISTS(SELECT 1 FROM SYS_USUARIO WHERE FK_USUARIO_PERFIL = OLD.ID)) THEN
        EXCEPTION EX_PERFIL_USUARIO_EM_USO;
    DELETE FROM SYS_USUARIO_PERFIL_ITEM WHERE FK_USUARIO_PERFIL = OLD.ID;
END^

SET TERM ; ^
