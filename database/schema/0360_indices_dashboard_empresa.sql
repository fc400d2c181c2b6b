SET TERM ^ ;

/* The dashboard sums a company's orders of a month or a year: its chart runs once per
   company, and every tile may be narrowed to one company. By company and date, each
   statement reads that company's orders of the period only. */
EXECUTE BLOCK AS
BEGIN
    IF (NOT EXISTS(SELECT 1 FROM RDB$INDICES WHERE RDB$INDEX_NAME = 'IX_PEDIDO_EMPRESA_DATA')) THEN
        EXECUTE STATEMENT 'CREATE INDEX IX_PEDIDO_EMPRESA_DATA ON PEDIDO (FK_EMPRESA, DATA_SAIDA_ENTRADA)';
    IF (NOT EXISTS(SELECT 1 FROM RDB$INDICES WHERE RDB$INDEX_NAME = 'IX_NOTA_FISCAL_EMP_COMPETENCIA')) THEN
        EXECUTE STATEMENT 'CREATE INDEX IX_NOTA_FISCAL_EMP_COMPETENCIA ON NOTA_FISCAL (FK_EMPRESA, DATA_COMPETENCIA)';
END^

SET TERM ; ^
