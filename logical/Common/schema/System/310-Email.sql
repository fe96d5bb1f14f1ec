-- The SMTP account e-mail is sent through, one row. SMTPUserName and SMTPPwd
-- hold the AES-encrypted texts as Base64. The three flags are in this order.
CREATE TABLE IF NOT EXISTS Email (
    SMTPAddr TEXT,
    SMTPPort INTEGER,
    SMTPUserName TEXT,
    SMTPPwd TEXT,
    EmailFrom TEXT,
    EmailTo TEXT,
    EnableSSL INTEGER,
    EnableSmtpServerVerify INTEGER,
    EnableSTARTTLS INTEGER
);
