SET TERM ^ ;

/* Refused logins and the password-recovery road, one row per event, so that the
   pauses and bounds survive a new program and a new recovery code and hold on
   every workstation. TIPO 1 a refused login of the user name in CHAVE, 2 of the
   workstation in CHAVE, 3 a recovery code sent to the user whose ID is CHAVE,
   4 a wrong recovery code of that user. MOMENTO: UTC milliseconds since 1970.
   No password or code is ever kept here. */
EXECUTE BLOCK AS
DECLARE VARIABLE D VARCHAR(16000) CHARACTER SET NONE = '';
BEGIN
    EXECUTE PROCEDURE SP_CRIA_TABELA('SYS_TENTATIVA_ACESSO', 'ID');
    D = D || COALESCE(FN_ADICIONA_COLUNA('SYS_TENTATIVA_ACESSO', 'TIPO', 'SMALLINT'), '');
    D = D || COALESCE(FN_ADICIONA_COLUNA('SYS_TENTATIVA_ACESSO', 'CHAVE', 'VARCHAR(100)'), '');
    D = D || COALESCE(FN_ADICIONA_COLUNA('SYS_TENTATIVA_ACESSO', 'MOMENTO', 'BIGINT'), '');
    IF (D <> '') THEN
        EXECUTE STATEMENT 'ALTER TABLE SYS_TENTATIVA_ACESSO ' || SUBSTRING(D FROM 2);
    EXECUTE PROCEDURE SP_CRIA_SEQUENCIA('GEN_SYS_TENTATIVA_ACESSO');
END^

EXECUTE BLOCK AS
BEGIN
    IF (NOT EXISTS(SELECT 1 FROM RDB$INDICES WHERE RDB$INDEX_NAME = 'IX_SYS_TENTATIVA_ACESSO')) THEN
        EXECUTE STATEMENT 'CREATE INDEX IX_SYS_TENTATIVA_ACESSO ON SYS_TENTATIVA_ACESSO (TIPO, CHAVE, MOMENTO)';
END^

/* The e-mail account's password and OAuth tokens are kept sealed under the
   installation's credentials key, which makes them longer than the clear text. */
EXECUTE BLOCK AS
DECLARE VARIABLE C VARCHAR(63);
DECLARE VARIABLE N INTEGER;
BEGIN
    FOR SELECT C, N FROM (SELECT 'SENHA' AS C, 1000 AS N FROM RDB$DATABASE
                          UNION ALL SELECT 'ACCESS_TOKEN', 8000 FROM RDB$DATABASE
                          UNION ALL SELECT 'REFRESH_TOKEN', 8000 FROM RDB$DATABASE) INTO :C, :N DO
        IF (EXISTS(SELECT 1 FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE
                   WHERE RF.RDB$RELATION_NAME = 'EMAIL' AND RF.RDB$FIELD_NAME = :C
                     AND F.RDB$CHARACTER_LENGTH < :N)) THEN
            EXECUTE STATEMENT 'ALTER TABLE EMAIL ALTER COLUMN ' || C || ' TYPE VARCHAR(' || N || ')';
END^

SET TERM ; ^
