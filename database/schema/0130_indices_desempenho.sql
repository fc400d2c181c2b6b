SET TERM ^ ;

/* The invoice list newest first by number (its default order, ID descending): an
   ascending key cannot be walked backwards, so without this index the search sorted
   every invoice of the period before showing the first page. */
EXECUTE BLOCK AS
BEGIN
    IF (NOT EXISTS(SELECT 1 FROM RDB$INDICES WHERE RDB$INDEX_NAME = 'IX_NOTA_FISCAL_ID_DESC')) THEN
        EXECUTE STATEMENT 'CREATE DESCENDING INDEX IX_NOTA_FISCAL_ID_DESC ON NOTA_FISCAL (ID)';
END^

SET TERM ; ^
