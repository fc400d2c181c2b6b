SET TERM ^ ;

/* Rows imported from the vendor's model database take keys of this database
   and remember the model's key here, so a second import of the same layout,
   report or folder updates the row it made instead of adding another, and
   never overwrites a row of this installation that merely shares a number. */
EXECUTE BLOCK AS
BEGIN
    IF (FN_ADICIONA_COLUNA('SYS_RELATORIO_PASTA', 'ID_MODELO_ORIGEM', 'INTEGER') IS NOT NULL) THEN
        EXECUTE STATEMENT 'ALTER TABLE SYS_RELATORIO_PASTA ADD ID_MODELO_ORIGEM INTEGER';
    IF (FN_ADICIONA_COLUNA('SYS_RELATORIO_ITEM', 'ID_MODELO_ORIGEM', 'INTEGER') IS NOT NULL) THEN
        EXECUTE STATEMENT 'ALTER TABLE SYS_RELATORIO_ITEM ADD ID_MODELO_ORIGEM INTEGER';
    IF (FN_ADICIONA_COLUNA('SYS_RELATORIO', 'ID_MODELO_ORIGEM', 'INTEGER') IS NOT NULL) THEN
        EXECUTE STATEMENT 'ALTER TABLE SYS_RELATORIO ADD ID_MODELO_ORIGEM INTEGER';
END^

SET TERM ; ^
