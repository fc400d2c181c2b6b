SET TERM ^ ;

/* One row per invoice while a workstation issues it, inserted and deleted inside the issuing
   transaction: a second workstation that tries to issue the same invoice meets the key and
   leaves it alone, instead of sending and storing the same document twice. */
EXECUTE BLOCK AS
BEGIN
    IF (NOT EXISTS(SELECT 1 FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'NOTA_FISCAL_EMISSAO_TRAVA')) THEN
        EXECUTE STATEMENT 'CREATE TABLE NOTA_FISCAL_EMISSAO_TRAVA (FK_NOTA_FISCAL INTEGER NOT NULL, '
                          || 'DATA_HORA TIMESTAMP, CONSTRAINT PK_NOTA_FISCAL_EMISSAO_TRAVA PRIMARY KEY (FK_NOTA_FISCAL))';
END^

SET TERM ; ^
