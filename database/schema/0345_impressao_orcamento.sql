SET TERM ^ ;

/* What the quote printouts read beyond the order tables: the contact the quote
   was made with. */
EXECUTE BLOCK AS
DECLARE VARIABLE D VARCHAR(16000) CHARACTER SET NONE = '';
BEGIN
    D = D || COALESCE(FN_ADICIONA_COLUNA('PEDIDO', 'CONTATO', 'VARCHAR(100)'), '');
    IF (D <> '') THEN
        EXECUTE STATEMENT 'ALTER TABLE PEDIDO ' || SUBSTRING(D FROM 2);
END^

SET TERM ; ^
