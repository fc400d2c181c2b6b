SET TERM ^ ;

/* The user tables of older installations, read only by the login kinds that
   name them: USUARIO keeps SENHA under the reversible transform (its users are
   mapped to SYS_USUARIO by FK_OLD_USER), USUARIOS the lower-cased password as
   text. A database that never had them gets them empty. */
EXECUTE BLOCK AS
DECLARE VARIABLE T VARCHAR(63);
DECLARE VARIABLE D VARCHAR(16000) CHARACTER SET NONE;
BEGIN
    FOR SELECT T FROM (SELECT 'USUARIO' AS T FROM RDB$DATABASE
                       UNION ALL SELECT 'USUARIOS' FROM RDB$DATABASE) INTO :T DO
    BEGIN
        D = '';
        EXECUTE PROCEDURE SP_CRIA_TABELA(:T, 'ID');
        D = D || COALESCE(FN_ADICIONA_COLUNA(:T, 'NOME', 'VARCHAR(50)'), '');
        D = D || COALESCE(FN_ADICIONA_COLUNA(:T, 'SENHA', 'VARCHAR(50)'), '');
        IF (D <> '') THEN
            EXECUTE STATEMENT 'ALTER TABLE ' || T || ' ' || SUBSTRING(D FROM 2);
    END
END^

SET TERM ; ^
