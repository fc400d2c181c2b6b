SET TERM ^ ;

/* E-mail accounts: the default subject, the folder that keeps copies of the
   files sent, and the system user an account belongs to (none: shared). */
EXECUTE BLOCK AS
DECLARE VARIABLE D VARCHAR(16000) CHARACTER SET NONE = '';
BEGIN
    D = D || COALESCE(FN_ADICIONA_COLUNA('EMAIL', 'ASSUNTO', 'VARCHAR(200)'), '');
    D = D || COALESCE(FN_ADICIONA_COLUNA('EMAIL', 'REPOSITORIO', 'VARCHAR(500)'), '');
    D = D || COALESCE(FN_ADICIONA_COLUNA('EMAIL', 'FK_SYS_USUARIO', 'INTEGER'), '');
    IF (D <> '') THEN
        EXECUTE STATEMENT 'ALTER TABLE EMAIL ' || SUBSTRING(D FROM 2);
END^

/* E-mail templates: a subject and a text with {{FIELD}} placeholders; TIPO 0 the
   NF-e message, 1 the NF-e with boleto message. */
EXECUTE BLOCK AS
DECLARE VARIABLE D VARCHAR(16000) CHARACTER SET NONE = '';
BEGIN
    D = D || COALESCE(FN_ADICIONA_COLUNA('EMAIL_TEMPLATE', 'ASSUNTO', 'VARCHAR(200)'), '');
    D = D || COALESCE(FN_ADICIONA_COLUNA('EMAIL_TEMPLATE', 'TEXTO', 'BLOB SUB_TYPE TEXT'), '');
    D = D || COALESCE(FN_ADICIONA_COLUNA('EMAIL_TEMPLATE', 'TIPO', 'SMALLINT DEFAULT 0'), '');
    IF (D <> '') THEN
        EXECUTE STATEMENT 'ALTER TABLE EMAIL_TEMPLATE ' || SUBSTRING(D FROM 2);
END^

SET TERM ; ^
