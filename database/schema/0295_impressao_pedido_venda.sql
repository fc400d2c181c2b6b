SET TERM ^ ;

/* What the sales-order printouts read beyond the order tables: the company's
   web site and the moment of each till payment, by which an order's payments
   are listed. */
EXECUTE BLOCK AS
DECLARE VARIABLE D VARCHAR(16000) CHARACTER SET NONE = '';
BEGIN
    D = D || COALESCE(FN_ADICIONA_COLUNA('CADASTRO', 'SITE', 'VARCHAR(100)'), '');
    IF (D <> '') THEN
        EXECUTE STATEMENT 'ALTER TABLE CADASTRO ' || SUBSTRING(D FROM 2);
    D = '';
    D = D || COALESCE(FN_ADICIONA_COLUNA('CAIXA_ITEM', 'DATA_HORA', 'TIMESTAMP'), '');
    IF (D <> '') THEN
        EXECUTE STATEMENT 'ALTER TABLE CAIXA_ITEM ' || SUBSTRING(D FROM 2);
END^

SET TERM ; ^
