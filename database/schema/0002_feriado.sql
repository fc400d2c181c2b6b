SET TERM ^ ;

/* Company holidays, one row per date and year: the holiday import service
   fills it and users maintain it. TIPO: 1 national, 2 optional, 3 state,
   4 municipal, 5 multiple; kinds 2 and 6 do not stop business days.
   FK_EMPRESA NULL means every company.
   Each object is created only when missing, so a database that already has
   them (an older copy re-stamped by hand) takes the script unharmed. */

EXECUTE BLOCK AS
BEGIN
    IF (NOT EXISTS(SELECT 1 FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'FERIADO')) THEN
        EXECUTE STATEMENT 'CREATE TABLE FERIADO (
            ID D_ID NOT NULL,
            DIA SMALLINT NOT NULL,
            MES SMALLINT NOT NULL,
            ANO SMALLINT NOT NULL,
            TIPO SMALLINT DEFAULT 1 NOT NULL,
            DESCRICAO VARCHAR(100),
            FK_EMPRESA D_ID,
            DATA_HORA_IMPORTADO TIMESTAMP,
            CONSTRAINT PK_FERIADO PRIMARY KEY (ID),
            CONSTRAINT CK_FERIADO_DATA CHECK (DIA BETWEEN 1 AND 31 AND MES BETWEEN 1 AND 12))';
END^

EXECUTE BLOCK AS
BEGIN
    IF (NOT EXISTS(SELECT 1 FROM RDB$INDICES WHERE RDB$INDEX_NAME = 'IX_FERIADO_DATA')) THEN
        EXECUTE STATEMENT 'CREATE INDEX IX_FERIADO_DATA ON FERIADO (ANO, MES, DIA)';
END^

EXECUTE BLOCK AS
BEGIN
    IF (NOT EXISTS(SELECT 1 FROM RDB$GENERATORS WHERE RDB$GENERATOR_NAME = 'GEN_FERIADO')) THEN
        EXECUTE STATEMENT 'CREATE SEQUENCE GEN_FERIADO';
END^

SET TERM ; ^
